#include "framework/core/config/table_field.h"

#include <cstring>
#include <stdexcept>

#include "engine/core/handle.h"
#include "framework/core/text/format_text.h"
#include "framework/core/text/read_text.h"

namespace vantrobe {

const TableField* TableField::Find(const std::vector<TableField>& fields, std::string_view name) {
  for (const TableField& field : fields) {
    if (field.name_ == name) return &field;
  }
  return nullptr;
}

void TableField::Convert(std::string_view cell) const {
  if (*type_ == typeid(int)) {
    // Copied as bytes, because the field may be an enum.
    const int number = RequireInt(cell);
    std::memcpy(address_, &number, sizeof number);
  } else if (*type_ == typeid(bool)) {
    Store(cell != "0");
  } else if (*type_ == typeid(int64_t)) {
    Store(RequireInt64(cell));
  } else if (*type_ == typeid(float)) {
    Store(RequireFloat(cell));
  } else if (*type_ == typeid(double)) {
    Store(RequireDouble(cell));
  } else if (*type_ == typeid(std::string)) {
    Store(std::string(cell));
  } else {
    throw std::invalid_argument(FormatText("{0} needs a parse function", name_));
  }
}

void TableField::Require(const std::type_info& type) const {
  if (type == *type_) return;
  throw std::invalid_argument(
      FormatText("{0} is a {1}, not a {2}", name_, engine::ReadableName(*type_), engine::ReadableName(type)));
}

}  // namespace vantrobe
