#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/reflect.h"

namespace vantrobe {

// One field of a row or of a settings object, as the table parsers write to it.
class TableField {
 public:
  template <class T>
  TableField(std::string_view name, T& field, const engine::FieldRule& rule = engine::FieldRule::kRequired)
      : name_(name), address_(&field), type_(std::is_enum_v<T> ? &typeid(int) : &typeid(T)), rule_(rule) {
    static_assert(!std::is_enum_v<T> || sizeof(T) == sizeof(int), "an enum column must be as wide as an int");
  }

  // Appends the fields that `object` lists with FIELDS, with their rules.
  template <class T>
  static void Collect(T& object, std::vector<TableField>& fields) {
    object.VisitFields([&fields](std::string_view name, auto& field, const engine::FieldRule& rule) {
      fields.emplace_back(name, field, rule);
    });
  }
  // None when no field has that name.
  static const TableField* Find(const std::vector<TableField>& fields, std::string_view name);

  std::string_view name() const { return name_; }
  bool IsOptional() const { return rule_.optional; }
  // Whether the word that a table writes for a column's kind ("int", "ints", "asset", ...) suits this field.
  // An empty word says nothing and suits every field.
  bool SuitsKind(std::string_view word) const;
  // The words that suit this field, for an error.
  std::string KindWords() const;

  // Stores a plain cell. Throws, changing nothing, when it does not convert to the field's type or lies
  // outside the field's range.
  void Convert(std::string_view cell) const;
  // Whether the number that the field holds lies within its range; true for a field that is no number.
  bool AdmitsItsValue() const;
  // "TASK_RESET_TIME must lie between 0 and 23", or "must be at least 1" or "at most 86400" for a range open
  // at one end.
  std::string RangeText() const;
  // The same without the name: "must be at least 1".
  std::string RangeRule() const;

  // Stores the result of a parse function. Throws when the field has another type.
  template <class T>
  void Store(T value) const {
    Require(typeid(T));
    *static_cast<T*>(address_) = std::move(value);
  }

 private:
  void Require(const std::type_info& type) const;
  template <class Number>
  void StoreNumber(Number number, std::string_view cell) const;

  std::string_view name_;
  void* address_;
  const std::type_info* type_;
  engine::FieldRule rule_;
};

}  // namespace vantrobe
