#include "framework/core/config/vertical_config_parser.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/config/config_utils.h"
#include "framework/core/log/log_system.h"
#include "framework/core/text/type_name.h"

namespace vantrobe {

void KeyValueReader::SetColumn(size_t key, size_t func, size_t dataStart) {
  key_index_ = key;
  func_index_ = func;
  data_index_ = dataStart;
}

void KeyValueReader::ReadLine(std::string_view text) {
  if (text.starts_with('#')) return;
  if (++line_ <= ignore_lines_ || text.empty()) return;

  const Cells cells = ConfigUtils::ParseStringList(text, spliter_);
  if (cells.size() <= std::max(key_index_, func_index_)) {
    throw std::runtime_error(FormatText("too few cells in the line: {0}", text));
  }
  const std::string& key = cells[key_index_];
  const std::string& function = cells[func_index_];
  const Cells data(cells.begin() + std::min(data_index_, cells.size()), cells.end());
  if (!function.empty()) {
    ConvertWithFunc(key, function, data);
  } else if (key.ends_with("Struct") || key.ends_with("List")) {
    FillWithParser(key, data, text);
  } else {
    ConvertNoramlFiled(key, data);
  }
}

void KeyValueReader::Call(const Function& function, const Cells& data, const TableField* field) {
  if (data.size() != function.arity) {
    throw std::invalid_argument(
        FormatText("{0} data cells for a function of {1}", data.size(), function.arity));
  }
  function.call(data, field);
}

void KeyValueReader::ConvertWithFunc(const std::string& key, const std::string& name,
                                     const Cells& data) const {
  const Function* function = functions_.Find(name);
  if (!function)
    return LogSystem::Error("ConvertWithFunc failed! not find parse function {0} with key {1}", name, key);
  try {
    const TableField* field = TableField::Find(fields_, key);
    if (!field) throw std::invalid_argument("there is no such field");
    Call(*function, data, field);
  } catch (const std::exception& failure) {
    LogSystem::Error("converter filed {0} from func {1} failed! detail:{2}", key, name, failure.what());
  }
}

void KeyValueReader::FillWithParser(const std::string& key, const Cells& data, std::string_view line) const {
  const Function* function = functions_.Find("Parse" + key);
  if (!function) return LogSystem::Error("struct which not find parser Parse{0}", key);
  try {
    Call(*function, data, nullptr);
  } catch (const std::exception& failure) {
    LogSystem::Error("invoke Parse{0} failed! row:{1}\n{2}", key, line,
                     key.ends_with("Struct") ? FailureText(failure) : failure.what());
  }
}

void KeyValueReader::ConvertNoramlFiled(const std::string& key, const Cells& data) const {
  if (data.empty()) return;
  const TableField* field = TableField::Find(fields_, key);
  if (!field) return LogSystem::Error("config struct which not find property {0}", key);
  try {
    field->Convert(data.front());
  } catch (const std::exception& failure) {
    LogSystem::Error("converter filed {0} from value {1} failed! detail:{2}", key, data.front(),
                     failure.what());
  }
}

}  // namespace vantrobe
