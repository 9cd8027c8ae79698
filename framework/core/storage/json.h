#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/reflect.h"
#include "framework/core/storage/json_text.h"

// JSON over FIELDS. A field is a bool, a number, an enum (as its number), a std::string, a record with
// FIELDS of its own, a shared_ptr to such a record (none is null) or a std::vector of any of these.
namespace vantrobe {
namespace json_detail {

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;
template <class T>
constexpr bool kIsShared = false;
template <class T>
constexpr bool kIsShared<std::shared_ptr<T>> = true;
template <class T>
constexpr bool kIsScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
void Write(JsonWriter& writer, T& value) {
  if constexpr (std::is_enum_v<T>) {
    writer.Write(static_cast<int64_t>(value));
  } else if constexpr (kIsScalar<T>) {
    writer.Write(value);
  } else if constexpr (kIsShared<T>) {
    value ? Write(writer, *value) : writer.WriteNull();
  } else if constexpr (kIsList<T>) {
    writer.Open('[');
    for (auto& item : value) Write(writer, item);
    writer.Close(']');
  } else {
    writer.Open('{');
    value.VisitFields([&writer](std::string_view name, auto& field) {
      writer.WriteName(name);
      Write(writer, field);
    });
    writer.Close('}');
  }
}

// Without `commit` it only finds out, by throwing, whether the text fits.
template <class T>
void Read(const JsonValue& json, T& value, bool commit) {
  if constexpr (std::is_enum_v<T> || kIsScalar<T>) {
    std::conditional_t<std::is_enum_v<T>, int, T> read{};
    json.Read(read);
    if (commit) value = static_cast<T>(read);
  } else if constexpr (kIsShared<T>) {
    const T record = json.IsNull() ? nullptr : std::make_shared<typename T::element_type>();
    if (record) Read(json, *record, true);
    if (commit) value = record;
  } else if constexpr (kIsList<T>) {
    T items;
    for (const JsonValue& item : json.Items()) Read(item, items.emplace_back(), true);
    if (commit) value = std::move(items);
  } else {
    json.RequireObject();
    value.VisitFields([&](std::string_view name, auto& field) {
      if (const auto member = json.Member(name)) Read(*member, field, commit);
    });
  }
}

}  // namespace json_detail

// Compact text, with the fields in the order of FIELDS.
template <class T>
std::string ToJson(const T& object) {
  JsonWriter writer;
  json_detail::Write(writer, const_cast<T&>(object));
  return writer.text();
}

// Overwrites the fields that `text` names and leaves the others; unknown names are ignored. A text that
// is damaged or does not fit throws and changes nothing at all.
template <class T>
void FromJsonOverwrite(std::string_view text, T& object) {
  const JsonValue json = JsonValue::Parse(text);
  json_detail::Read(json, object, false);
  json_detail::Read(json, object, true);
}

template <class T>
T FromJson(std::string_view text) {
  T object{};
  json_detail::Read(JsonValue::Parse(text), object, true);
  return object;
}

}  // namespace vantrobe
