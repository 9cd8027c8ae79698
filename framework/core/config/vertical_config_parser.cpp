#include "framework/core/config/vertical_config_parser.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/config/config_utils.h"
#include "framework/core/text/format_text.h"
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
    throw TableError(FormatText("too few cells in the line: {0}", text));
  }
  const std::string& key = cells[key_index_];
  const std::string& function = cells[func_index_];
  const Cells data(cells.begin() + std::min(data_index_, cells.size()), cells.end());
  if (!function.empty()) {
    if (Admit(key, cells)) ConvertWithFunc(key, function, data);
  } else if (key.ends_with("Struct") || key.ends_with("List")) {
    FillWithParser(key, data, text);
  } else if (Admit(key, cells)) {
    ConvertNoramlFiled(key, data);
  }
}

void KeyValueReader::OnReadComplete() {
  for (const TableField& field : fields_) {
    if (!field.IsOptional() && !key_lines_.contains(field.name()))
      AddProblem(FormatText("the key {0} is missing", field.name()), kNoLine);
  }
}

int KeyValueReader::LineOf(std::string_view key) const {
  const int* line = key_lines_.Find(key);
  return line ? *line : 0;
}

bool KeyValueReader::Admit(const std::string& key, const Cells& cells) {
  if (const int* first = key_lines_.Find(key)) {
    AddProblem(FormatText("the key {0} is given again; the first is at line {1}", key, *first));
    return false;
  }
  key_lines_.Add(key, FileLine());
  const TableField* field = TableField::Find(fields_, key);
  if (!field || kind_index_ >= cells.size() || field->SuitsKind(cells[kind_index_])) return true;
  AddProblem(
      FormatText("the kind of {0} is \"{1}\", but must be {2}", key, cells[kind_index_], field->KindWords()));
  return false;
}

void KeyValueReader::Call(const Function& function, const Cells& data, const TableField* field) {
  if (data.size() != function.arity) {
    throw std::invalid_argument(
        FormatText("{0} data cells for a function of {1}", data.size(), function.arity));
  }
  function.call(data, field);
}

void KeyValueReader::ConvertWithFunc(const std::string& key, const std::string& name, const Cells& data) {
  const Function* function = functions_.Find(name);
  if (!function)
    return AddProblem(
        FormatText("ConvertWithFunc failed! not find parse function {0} with key {1}", name, key));
  try {
    const TableField* field = TableField::Find(fields_, key);
    if (!field) throw std::invalid_argument("there is no such field");
    Call(*function, data, field);
  } catch (const std::exception& failure) {
    AddProblem(FormatText("converter filed {0} from func {1} failed! detail:{2}", key, name, failure.what()));
  }
}

void KeyValueReader::FillWithParser(const std::string& key, const Cells& data, std::string_view line) {
  const Function* function = functions_.Find("Parse" + key);
  if (!function) return AddProblem(FormatText("struct which not find parser Parse{0}", key));
  try {
    Call(*function, data, nullptr);
  } catch (const std::exception& failure) {
    AddProblem(FormatText("invoke Parse{0} failed! row:{1}\n{2}", key, line,
                          key.ends_with("Struct") ? FailureText(failure) : failure.what()));
  }
}

void KeyValueReader::ConvertNoramlFiled(const std::string& key, const Cells& data) {
  const TableField* field = TableField::Find(fields_, key);
  if (data.empty()) {
    if (field && !field->IsOptional()) AddProblem(FormatText("the key {0} has no value", key));
    return;
  }
  if (!field) return AddProblem(FormatText("config struct which not find property {0}", key));
  try {
    field->Convert(data.front());
  } catch (const std::exception& failure) {
    AddProblem(FormatText("converter filed {0} from value {1} failed! detail:{2}", key, data.front(),
                          failure.what()));
  }
}

}  // namespace vantrobe
