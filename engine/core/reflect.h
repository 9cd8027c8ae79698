#pragma once

#include <string_view>

// Lists a type's fields once, for table columns, tuning keys, JSON and templates alike:
//
//   struct Gun { int ID = 0; float Range = 0; FIELDS(ID, Range) };
//   gun.VisitFields([](std::string_view name, auto& field) { ... });
//
// Inherited and static fields can be listed like any other.
#define FIELDS(...)                                          \
  template <class Visitor>                                   \
  void VisitFields(Visitor&& visitor) {                      \
    ::engine::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
  }

// Gives an enum's values their names in content, in order from 0. Goes beside the enum, at namespace
// scope: ENUM_NAMES(Align, "left centre right")
#define ENUM_NAMES(Enum, names) \
  constexpr std::string_view NamesOf(Enum) { return names; }

namespace engine {

// Takes the first name off a comma-separated list.
std::string_view PopFieldName(std::string_view& names);

template <class Visitor, class... Fields>
void VisitEach([[maybe_unused]] Visitor&& visitor, [[maybe_unused]] std::string_view names,
               Fields&... fields) {
  (visitor(PopFieldName(names), fields), ...);
}

struct IgnoreFields {
  template <class T>
  void operator()(std::string_view, T&) const {}
};

template <class T>
concept Reflected = requires(T& value) {
  value.VisitFields(IgnoreFields{});
};

template <class T>
concept NamedEnum = requires(T value) {
  NamesOf(value);
};

}  // namespace engine
