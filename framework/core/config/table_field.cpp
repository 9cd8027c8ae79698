/*
 * Writes table cells into fields that are known only by an address and a type_info. Convert picks
 * the reader that matches the recorded type, and StoreNumber checks the range before it writes;
 * results of other types go through Store, which relies on Require. The same type_info is compared
 * with kKinds to judge the word that a table gives for a column's kind.
 */
#include "framework/core/config/table_field.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/handle.h"
#include "framework/core/config/ab_asset.h"
#include "framework/core/text/format_text.h"
#include "framework/core/text/read_text.h"
#include "framework/core/util/ordered_map.h"

namespace vantrobe {
namespace {

struct Kind {
  std::string_view word;
  // A reference may be kept, as type_info objects last until the program ends.
  const std::type_info& type;
};

// The words that tables write in their kinds line and in GlobalConfig's kind column.
const Kind kKinds[] = {
    {"int", typeid(int)},
    {"int", typeid(int64_t)},
    {"float", typeid(float)},
    {"float", typeid(double)},
    {"bool", typeid(bool)},
    {"text", typeid(std::string)},
    {"string", typeid(std::string)},
    {"ints", typeid(std::vector<int>)},
    {"list", typeid(std::vector<int>)},
    {"floats", typeid(std::vector<float>)},
    {"texts", typeid(std::vector<std::string>)},
    {"strings", typeid(std::vector<std::string>)},
    {"map", typeid(ParamMap)},
    {"asset", typeid(ABAsset)},
};

}  // namespace

const TableField* TableField::Find(const std::vector<TableField>& fields, std::string_view name) {
  for (const TableField& field : fields) {
    if (field.name_ == name) return &field;
  }
  return nullptr;
}

bool TableField::SuitsKind(std::string_view word) const {
  if (word.empty()) return true;
  // Goes on past a word of another type, because a word can stand twice: "int" suits an int field
  // by its first entry and an int64_t field by its second. An unknown word suits no field.
  for (const Kind& kind : kKinds) {
    if (kind.word == word && kind.type == *type_) return true;
  }
  return false;
}

std::string TableField::KindWords() const {
  std::string words;
  for (const Kind& kind : kKinds) {
    // Lists each word for the type, so a std::vector<int> field gives "ints or list".
    if (kind.type == *type_) words.append(words.empty() ? "" : " or ").append(kind.word);
  }
  return words;
}

std::string TableField::RangeText() const { return FormatText("{0} {1}", name_, RangeRule()); }

std::string TableField::RangeRule() const {
  // An infinite bound is an open end and is left out of the words.
  if (std::isinf(rule_.most)) return FormatText("must be at least {0}", rule_.least);
  if (std::isinf(rule_.least)) return FormatText("must be at most {0}", rule_.most);
  return FormatText("must lie between {0} and {1}", rule_.least, rule_.most);
}

bool TableField::AdmitsItsValue() const {
  // The argument only carries the type through which address_ is read; its value is not used.
  const auto admits = [&]<class Number>(Number) {
    return rule_.Admits(double(*static_cast<Number*>(address_)));
  };
  if (*type_ == typeid(int)) return admits(int());
  if (*type_ == typeid(int64_t)) return admits(int64_t());
  if (*type_ == typeid(float)) return admits(float());
  if (*type_ == typeid(double)) return admits(double());
  return true;
}

// Number must be the type that type_ records, since it decides how many bytes are written. The
// check comes first, so a refused number leaves the field unchanged.
template <class Number>
void TableField::StoreNumber(Number number, std::string_view cell) const {
  if (!rule_.Admits(static_cast<double>(number)))
    throw Unreadable(RangeText(), FormatText("{0}, not {1}", RangeRule(), cell));
  // Copied as bytes, because an int field may be an enum.
  std::memcpy(address_, &number, sizeof number);
}

void TableField::Convert(std::string_view cell) const {
  if (*type_ == typeid(int)) {
    StoreNumber(RequireInt(cell), cell);
  } else if (*type_ == typeid(bool)) {
    // Every cell other than exactly "0" gives true, the empty one included.
    Store(cell != "0");
  } else if (*type_ == typeid(int64_t)) {
    StoreNumber(RequireInt64(cell), cell);
  } else if (*type_ == typeid(float)) {
    StoreNumber(RequireFloat(cell), cell);
  } else if (*type_ == typeid(double)) {
    StoreNumber(RequireDouble(cell), cell);
  } else if (*type_ == typeid(std::string)) {
    Store(std::string(cell));
  } else {
    throw Unreadable(FormatText("{0} needs a parse function", name_),
                     FormatText("is of the kind {0}, which only a parse function reads", KindWords()));
  }
}

// The types must match exactly, because Store casts address_ on the strength of this. An enum
// field is recorded as int, so it takes an int here.
void TableField::Require(const std::type_info& type) const {
  if (type == *type_) return;
  throw Unreadable(
      FormatText("{0} is a {1}, not a {2}", name_, engine::ReadableName(*type_), engine::ReadableName(type)),
      FormatText("is of the kind {0}, which its parse function does not give", KindWords()));
}

}  // namespace vantrobe
