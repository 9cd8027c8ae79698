#pragma once

#include <limits>
#include <string_view>
#include <type_traits>

// Lists a type's fields once, for table columns, tuning keys, JSON and templates alike:
//
//   struct Gun { int ID = 0; float Range = 0; FIELDS(ID, Range) };
//   gun.VisitFields([](std::string_view name, auto& field) { ... });
//
// Inherited and static fields can be listed like any other. A table must give every field that it fills,
// unless the field is listed as OPTIONAL_FIELD(Range): then its initialiser stands when the column is left
// out. A visitor that also takes a `const FieldRule&` is told which fields those are.
#define FIELDS(...)                                          \
  template <class Visitor>                                   \
  void VisitFields(Visitor&& visitor) {                      \
    ::engine::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
  }

#define OPTIONAL_FIELD(field) ::engine::RuledField(field, ::engine::FieldRule::kOptional)
// A required number column that must be at least, or at most, the number, or lie between the two; so must
// the initial value that stands in for an empty cell.
#define AT_LEAST_FIELD(field, least) ::engine::RuledField(field, ::engine::FieldRule::AtLeast(least))
#define AT_MOST_FIELD(field, most) ::engine::RuledField(field, ::engine::FieldRule::AtMost(most))
#define WITHIN_FIELD(field, least, most) ::engine::RuledField(field, ::engine::FieldRule::Within(least, most))

// Gives an enum's values their names in content, in order from 0. Goes beside the enum, at namespace
// scope: ENUM_NAMES(Align, "left centre right")
#define ENUM_NAMES(Enum, names) \
  constexpr std::string_view NamesOf(Enum) { return names; }

namespace engine {

// What a table may write for a field: whether it may leave the field out, and the numbers that it may give.
struct FieldRule {
  bool optional = false;
  double least = -std::numeric_limits<double>::infinity();
  double most = std::numeric_limits<double>::infinity();

  static const FieldRule kRequired, kOptional;
  // Required, and between the two, both included.
  static constexpr FieldRule Within(double least, double most) { return {false, least, most}; }
  static constexpr FieldRule AtLeast(double least) {
    return Within(least, std::numeric_limits<double>::infinity());
  }
  static constexpr FieldRule AtMost(double most) {
    return Within(-std::numeric_limits<double>::infinity(), most);
  }

  constexpr bool Admits(double value) const { return value >= least && value <= most; }
};

inline constexpr FieldRule FieldRule::kRequired{};
inline constexpr FieldRule FieldRule::kOptional{true};

// A field as a list names it with its rule.
template <class T>
struct RuledField {
  RuledField(T& field, const FieldRule& rule) : field(field), rule(rule) {}
  T& field;
  FieldRule rule;
};

// Takes the first name off a comma-separated list; "OPTIONAL_FIELD(Range)" gives "Range".
std::string_view PopFieldName(std::string_view& names);

template <class Visitor, class T>
void VisitField(Visitor& visitor, std::string_view name, T& field,
                const FieldRule& rule = FieldRule::kRequired) {
  if constexpr (std::is_invocable_v<Visitor&, std::string_view, T&, const FieldRule&>) {
    visitor(name, field, rule);
  } else {
    visitor(name, field);
  }
}

template <class Visitor, class T>
void VisitField(Visitor& visitor, std::string_view name, RuledField<T>& ruled) {
  VisitField(visitor, name, ruled.field, ruled.rule);
}

template <class Visitor, class... Fields>
void VisitEach([[maybe_unused]] Visitor&& visitor, [[maybe_unused]] std::string_view names,
               Fields&&... fields) {
  (VisitField(visitor, PopFieldName(names), fields), ...);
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
