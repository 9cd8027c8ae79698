#pragma once

// How values are written in content. Each ParseValue throws BadValue when the text does not fit.
// To make another type readable, declare a ParseValue for it beside the type.

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/reflect.h"
#include "engine/core/signal.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/math/math.h"

namespace engine {

class BadValue : public std::runtime_error {
 public:
  BadValue(std::string_view text, std::string_view expected);
};

// Hands the attribute's text to `parse`, and reports a BadValue as a ContentError at the attribute.
void ParseAttribute(const Element& element, const Attribute& attribute,
                    const std::function<void(std::string_view)>& parse);

ENUM_NAMES(Clock, "game real")

void ParseValue(std::string_view text, bool& value);  // true, false
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, std::int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vec2& value);  // "1 2"; one number fills every axis
void ParseValue(std::string_view text, Vec3& value);
void ParseValue(std::string_view text, Vec4& value);
void ParseValue(std::string_view text, Quat& value);   // Euler angles
void ParseValue(std::string_view text, Color& value);  // #rgb, #rgba, #rrggbb, #rrggbbaa

// The position of `text` among blank-separated names.
int ParseChoice(std::string_view text, std::string_view names);
// Items are separated by commas; without any comma and with `alsoBlanks`, by blanks.
std::vector<std::string_view> SplitList(std::string_view text, bool alsoBlanks);

template <NamedEnum Enum>
void ParseValue(std::string_view text, Enum& value) {
  value = static_cast<Enum>(ParseChoice(text, NamesOf(value)));
}

// By path; an empty text is no asset.
template <class T>
void ParseValue(std::string_view text, Asset<T>& value) {
  value = text.empty() ? nullptr : Assets::Load<T>(text);
  if (!value && !text.empty())
    throw BadValue(text, std::string("a loadable ").append(T::kExtension) + " file");
}

template <class... Args>
void ParseValue(std::string_view text, Signal<Args...>& value) {
  for (std::string_view name : SplitList(text, true)) value.bound.emplace_back(name);
}

template <class T>
concept SingleValue = requires(std::string_view text, T& value) {
  ParseValue(text, value);
};

template <SingleValue T>
void ParseValue(std::string_view text, std::optional<T>& value) {
  if (text.empty()) return value.reset();
  ParseValue(text, value.emplace());
}

template <SingleValue T>
void ParseValue(std::string_view text, std::vector<T>& values) {
  constexpr bool kHoldsBlanks = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                std::is_same_v<T, Vec4> || std::is_same_v<T, Quat> ||
                                std::is_same_v<T, std::string>;
  values.clear();
  for (std::string_view item : SplitList(text, !kHoldsBlanks)) ParseValue(item, values.emplace_back());
}

template <class T>
concept TextValue = requires(std::string_view text, T& value) {
  ParseValue(text, value);
};

}  // namespace engine
