#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace vantrobe {

// One field of a row or of a settings object, as the table parsers write to it.
class TableField {
 public:
  template <class T>
  TableField(std::string_view name, T& field)
      : name_(name), address_(&field), type_(std::is_enum_v<T> ? &typeid(int) : &typeid(T)) {
    static_assert(!std::is_enum_v<T> || sizeof(T) == sizeof(int), "an enum column must be as wide as an int");
  }

  // Appends the fields that `object` lists with FIELDS.
  template <class T>
  static void Collect(T& object, std::vector<TableField>& fields) {
    object.VisitFields([&fields](std::string_view name, auto& field) { fields.emplace_back(name, field); });
  }
  // None when no field has that name.
  static const TableField* Find(const std::vector<TableField>& fields, std::string_view name);

  // Stores a plain cell. Throws, changing nothing, when it does not convert to the field's type.
  void Convert(std::string_view cell) const;

  // Stores the result of a parse function. Throws when the field has another type.
  template <class T>
  void Store(T value) const {
    Require(typeid(T));
    *static_cast<T*>(address_) = std::move(value);
  }

 private:
  void Require(const std::type_info& type) const;

  std::string_view name_;
  void* address_;
  const std::type_info* type_;
};

}  // namespace vantrobe
