/*
 * Reads a table of settings with one key to a line. ReadSetting sends each line one of three ways:
 * to the function that the line names, to a parser found by the key's own name, or to a plain
 * conversion into the field called like the key. Admit records keys in key_lines_, from which
 * OnReadComplete later tells which required ones are missing. Values that cannot be read become
 * problems and the reading goes on; keys that nothing reads give only a warning.
 */
#include "framework/core/config/vertical_config_parser.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/config/config_utils.h"
#include "framework/core/text/format_text.h"
#include "framework/core/text/read_text.h"
#include "framework/core/text/type_name.h"

namespace vantrobe {
namespace {

// What is wrong with a setting, as its author would be told: "HANG_MAX_HOUR must lie between 0 and 24, not
// -4", with no type of an exception.
std::string PlainSettingProblem(std::string_view key, const std::exception& failure) {
  if (const auto* unreadable = dynamic_cast<const Unreadable*>(&failure))
    return FormatText("{0} {1}", key, unreadable->plain());
  return FormatText("{0} cannot be read: {1}", key, failure.what());
}

}  // namespace

// Positions count from 0, and the cells from `dataStart` to the end of the line are the values.
void KeyValueReader::SetColumn(size_t key, size_t func, size_t dataStart) {
  key_index_ = key;
  func_index_ = func;
  data_index_ = dataStart;
}

void KeyValueReader::ReadLine(std::string_view text) {
  if (text.starts_with('#')) return;
  // Blank lines count towards ignore_lines_, because line_ goes up before the test for empty text;
  // comments do not count.
  if (++line_ <= ignore_lines_ || text.empty()) return;

  const Cells cells = ConfigUtils::ParseStringList(text, spliter_);
  // Both cells must exist before they are read: with the key at 0 and the function at 2, a line
  // needs three cells. This throws out of ReadLine, so unlike a bad value it ends the load.
  if (cells.size() <= std::max(key_index_, func_index_)) {
    throw TableError(FormatText("too few cells in the line: {0}", text));
  }
  const std::string& key = cells[key_index_];
  const std::string& function = cells[func_index_];
  // The limit keeps the start within the line: if the data start at 3 and there are three cells,
  // `data` is empty.
  const Cells data(cells.begin() + std::min(data_index_, cells.size()), cells.end());
  // Comparing the counts catches a problem from whichever helper added it. Warnings are not
  // counted, so they lose no setting.
  const size_t problemsBefore = ProblemCount();
  ReadSetting(key, function, cells, data, text);
  lost_settings_ |= ProblemCount() > problemsBefore;
}

void KeyValueReader::ReadSetting(const std::string& key, const std::string& function, const Cells& cells,
                                 const Cells& data, std::string_view text) {
  // A named function takes precedence over the endings, so a key such as "GunList" with a function
  // cell does not go to FillWithParser. Keys that do go there skip Admit: they get no entry in
  // key_lines_, and a repeated one runs its parser again.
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
    // Looks for the key, not for a good value, so a key whose value was refused is not called
    // missing as well.
    if (!field.IsOptional() && !key_lines_.contains(field.name())) {
      AddProblem(FormatText("the key {0} is missing", field.name()), kNoLine);
      lost_settings_ = true;
    }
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
  // Recorded before the kind is checked, so a key with a wrong kind still counts as given, and its
  // repeat as a repeat.
  key_lines_.Add(key, FileLine());
  const TableField* field = TableField::Find(fields_, key);
  // Unknown keys pass, as the converters warn of them, and so do lines too short to have a kind
  // cell.
  if (!field || kind_index_ >= cells.size() || field->SuitsKind(cells[kind_index_])) return true;
  AddProblem(
      FormatText("the kind of {0} is \"{1}\", but must be {2}", key, cells[kind_index_], field->KindWords()));
  return false;
}

// `field` is null when the call comes from FillWithParser. A function of arity 2 that is given
// three cells is refused with "must have 2 values, not 3".
void KeyValueReader::Call(const Function& function, const Cells& data, const TableField* field) {
  if (data.size() != function.arity) {
    throw Unreadable(FormatText("{0} data cells for a function of {1}", data.size(), function.arity),
                     FormatText("must have {0} values, not {1}", function.arity, data.size()));
  }
  function.call(data, field);
}

void KeyValueReader::ConvertWithFunc(const std::string& key, const std::string& name, const Cells& data) {
  const Function* function = functions_.Find(name);
  // Tested before the field, so an unknown function is a problem even when the key is unknown too.
  if (!function)
    return AddProblem(
        TableError(FormatText("ConvertWithFunc failed! not find parse function {0} with key {1}", name, key),
                   FormatText("{0} names the parse function {1}, which there is not", key, name)));
  // A key that nothing reads is logged, and the table goes on.
  const TableField* field = TableField::Find(fields_, key);
  if (!field) {
    return AddWarning(TableError(
        FormatText("converter filed {0} from func {1} failed! detail:there is no such field", key, name),
        FormatText("{0} is no setting of the game", key)));
  }
  try {
    Call(*function, data, field);
  } catch (const std::exception& failure) {
    AddProblem(TableError(
        FormatText("converter filed {0} from func {1} failed! detail:{2}", key, name, failure.what()),
        PlainSettingProblem(key, failure)));
  }
}

void KeyValueReader::FillWithParser(const std::string& key, const Cells& data, std::string_view line) {
  // The key "GunStruct" looks up "ParseGunStruct".
  const Function* function = functions_.Find("Parse" + key);
  if (!function) {
    return AddWarning(TableError(FormatText("struct which not find parser Parse{0}", key),
                                 FormatText("{0} is no setting of the game", key)));
  }
  try {
    Call(*function, data, nullptr);
  } catch (const std::exception& failure) {
    AddProblem(TableError(FormatText("invoke Parse{0} failed! row:{1}\n{2}", key, line,
                                     key.ends_with("Struct") ? FailureText(failure) : failure.what()),
                          PlainSettingProblem(key, failure)));
  }
}

void KeyValueReader::ConvertNoramlFiled(const std::string& key, const Cells& data) {
  const TableField* field = TableField::Find(fields_, key);
  // Asks whether there is a cell at all, not whether it has text. An optional or unknown key
  // without one is passed over, and an optional field keeps the value it had.
  if (data.empty()) {
    if (field && !field->IsOptional()) AddProblem(FormatText("the key {0} has no value", key));
    return;
  }
  // A key that nothing reads is logged, and the table goes on.
  if (!field) {
    return AddWarning(TableError(FormatText("config struct which not find property {0}", key),
                                 FormatText("{0} is no setting of the game", key)));
  }
  try {
    // Only the first data cell is read; further cells in the line have no effect.
    field->Convert(data.front());
  } catch (const std::exception& failure) {
    AddProblem(TableError(FormatText("converter filed {0} from value {1} failed! detail:{2}", key,
                                     data.front(), failure.what()),
                          PlainSettingProblem(key, failure)));
  }
}

}  // namespace vantrobe
