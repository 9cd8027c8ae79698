/*
 * Reads a row table through parse_strategy_, which is this object unless another was set. The
 * names line fills m_Head, the kinds line adds kinds and options to it, and CheckColumns then maps
 * the columns to fields of the row type, a map that FillRow follows for the cells of a data line.
 * What is thrown while a line is parsed ends in ReadLine, which passes it to Refuse and lets the
 * reading go on. One refusal sets has_failed_, and from then on Admit lets no row be stored.
 */
#include "framework/core/config/row_table_reader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/handle.h"
#include "engine/core/strings.h"
#include "framework/core/config/config.h"
#include "framework/core/log/log_system.h"
#include "framework/core/text/read_text.h"
#include "framework/core/text/type_name.h"

namespace vantrobe {
namespace {

constexpr int kNamesLine = 0;
constexpr int kKindsLine = 1;
constexpr int kFirstDataLine = 2;

using CellReader = void (*)(const TableField&, std::string_view, const Config::Parameters&);

// Gives parse functions with different result types one signature, so that they fit in one table.
// Store throws when the result is not of the field's type.
template <auto Parse>
void StoreParsed(const TableField& field, std::string_view cell, const Config::Parameters& parameters) {
  field.Store(Parse(cell, parameters));
}

// Null for an unknown name, which ParseDataImpl turns into a problem of the table.
CellReader FindParseFunction(std::string_view name) {
  static constexpr std::pair<std::string_view, CellReader> kFunctions[] = {
      {"ParseIntList", StoreParsed<Config::ParseIntList>},
      {"ParseFloatList", StoreParsed<Config::ParseFloatList>},
      {"ParseStringList", StoreParsed<Config::ParseStringList>},
      {"ParseMapVariables", StoreParsed<Config::ParseMapVariables>},
      {"ParseABAsset", StoreParsed<Config::ParseABAsset>},
  };
  for (const auto& [known, reader] : kFunctions) {
    if (known == name) return reader;
  }
  return nullptr;
}

template <class... Args>
[[noreturn]] void Fail(std::string_view pattern, const Args&... args) {
  throw TableError(FormatText(pattern, args...));
}

// What is wrong with a cell, as its author would be told: "TotalMonsterCount must be a whole number, not
// \"twenty\"", with no type of an exception.
std::string PlainCellProblem(std::string_view column, std::string_view cell, const std::exception& failure) {
  // The plain words of an Unreadable carry on a sentence that starts with the column's name; other
  // exceptions have no such words, so the cell is quoted with them.
  if (const auto* unreadable = dynamic_cast<const Unreadable*>(&failure))
    return FormatText("{0} {1}", column, unreadable->plain());
  return FormatText("{0} cannot be read from \"{1}\": {2}", column, cell, failure.what());
}

}  // namespace

std::string RowTableReader::ParseTableName(std::string_view path) {
  // Without a "/", rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept. Only the
  // last extension goes: "Config/A.b.txt" gives "A.b".
  const std::string_view file = path.substr(path.rfind('/') + 1);
  return std::string(file.substr(0, file.rfind('.')));
}

int RowTableReader::LineOf(int id) const {
  const auto entry = id_lines_.find(id);
  return entry == id_lines_.end() ? 0 : entry->second;
}

// FileLineReader's loading does not call this. Without it, line_ would count on from the last
// table, and the names line of the next would be taken for data.
void RowTableReader::Clear() {
  m_Head.clear();
  line_ = -1;
  column_fields_.clear();
  id_lines_.clear();
  names_line_ = kinds_line_ = 0;
  has_failed_ = false;
}

// Catches the failure of a line here, before it reaches FileLineReader, which would stop at it; so
// the lines below are still searched for mistakes.
void RowTableReader::ReadLine(std::string_view text) {
  if (parse_strategy_->IsComment(text)) return;
  ++line_;
  try {
    if (parse_strategy_->IsHeader(line_, text)) {
      parse_strategy_->ParseHeader(line_, text);
    } else {
      parse_strategy_->ParseData(line_, text);
    }
  } catch (const std::exception& failure) {
    Refuse(failure);
  }
  // Runs even when the kinds line was refused part way. The columns after the bad one then have an
  // empty Kind, which suits every field, so they raise no false kind mistakes.
  if (line_ == kKindsLine) CheckColumns();
}

void RowTableReader::OnReadComplete() {
  const int end = FileLine() + 1;
  if (line_ < kNamesLine) {
    Refuse(TableError("the table has no names line"), end);
  } else if (line_ < kKindsLine) {
    Refuse(TableError("the table has no kinds line"), end);
    // ReadLine never reached the kinds line, so the names are checked here instead.
    CheckColumns();
  }
  // Tests for exactly the kinds line, so that a table already refused for lacking its names or
  // kinds is not refused again for lacking rows.
  if (empty_ == EmptyTable::kRefused && line_ == kKindsLine)
    Refuse(TableError("the table has no rows, and the game needs them"), end);
  if (!has_failed_) parse_strategy_->OnParseComplete();
}

bool RowTableReader::IsHeader(int line, std::string_view) { return line < kFirstDataLine; }

void RowTableReader::ParseHeader(int line, std::string_view text) {
  const auto cells = engine::Split(text, spliter_);
  if (line == kNamesLine) {
    names_line_ = FileLine();
    for (std::string_view name : cells) m_Head.emplace_back().Name = name;
    return;
  }
  kinds_line_ = FileLine();
  // Fewer cells than columns are accepted: with three names and two kinds, the third column keeps
  // an empty Kind and no options. With four kinds, the first three are read before the fourth is
  // refused.
  for (size_t column = 0; column < cells.size(); ++column) {
    if (column >= m_Head.size())
      Fail("the kinds line has {0} cells for {1} columns", cells.size(), m_Head.size());
    m_Head[column].ParseSpecialMap(cells[column]);
  }
}

void RowTableReader::Refuse(const std::exception& failure, int line) {
  // AddProblem must come first, because MarkFailed points at the last problem in the report.
  AddProblem(failure, line);
  MarkFailed();
  has_failed_ = true;
}

// Each column names a field of its own and has a kind that suits it, and no required field lacks a column.
void RowTableReader::CheckColumns() {
  const std::vector<TableField> fields = RowFields();
  // Held back until the columns have been gone through, so that the mistakes of the names line are
  // reported before those of the kinds.
  std::vector<std::string> kind_mistakes;
  // Unknown and repeated columns keep kNoField, and FillRow passes over them. As it is no valid
  // index, it cannot be mistaken for a field in the counts below.
  column_fields_.assign(m_Head.size(), kNoField);
  for (size_t column = 0; column < m_Head.size(); ++column) {
    const Header& header = m_Head[column];
    const TableField* field = TableField::Find(fields, header.Name);
    if (!field) {
      Refuse(TableError("config struct which not find property " + header.Name,
                        FormatText("{0} is no column of this table", header.Name)),
             names_line_);
    } else if (const size_t index = field - fields.data(); std::ranges::count(column_fields_, index) > 0) {
      Refuse(TableError(FormatText("the column {0} is given twice", header.Name)), names_line_);
    } else {
      column_fields_[column] = index;
      if (!field->SuitsKind(header.Kind)) {
        kind_mistakes.push_back(FormatText("the kind of {0} is \"{1}\", but must be {2}", header.Name,
                                           header.Kind, field->KindWords()));
      }
    }
  }
  for (size_t index = 0; index < fields.size(); ++index) {
    if (!fields[index].IsOptional() && std::ranges::count(column_fields_, index) == 0)
      Refuse(TableError(FormatText("the column {0} is missing", fields[index].name())), names_line_);
  }
  for (const std::string& mistake : kind_mistakes) Refuse(TableError(mistake), kinds_line_);
}

void RowTableReader::FillRow(const std::vector<TableField>& fields, std::string_view text) const {
  const auto cells = engine::Split(text, spliter_);
  // Cells beyond the last column are ignored: with three columns, a line of four cells is read
  // without its fourth, and a line of two is refused.
  if (cells.size() < m_Head.size()) {
    Fail("the line has {0} cells for {1} columns: {2}", cells.size(), m_Head.size(), text);
  }
  for (size_t column = 0; column < m_Head.size(); ++column) {
    if (column >= column_fields_.size() || column_fields_[column] == kNoField) continue;
    // Every other column may keep its initial value, but a row without its ID would stand in for row 0.
    if (column_fields_[column] == kIdField && engine::Trim(cells[column]).empty())
      Fail("the row has no ID: {0}", text);
    ParseDataImpl(fields[column_fields_[column]], column, cells[column]);
  }
}

bool RowTableReader::Admit(int id, std::string_view text) {
  // A repeated ID leaves the first line in place, and that is the line the message names. IDs are
  // recorded after a failure too, so later repeats are still found, and LineOf may know a row that
  // was not stored.
  const auto [first, added] = id_lines_.try_emplace(id, FileLine());
  if (!added) {
    throw TableError(
        FormatText("duplicate ID {0}! text: {1} (the first is at line {2})", id, text, first->second),
        FormatText("the ID {0} is given again; the first is at line {1}", id, first->second));
  }
  return !has_failed_;
}

void RowTableReader::ParseDataImpl(const TableField& field, size_t column, std::string_view cell) const {
  const Header& header = m_Head[column];
  // A parse function is called for an empty cell too, whereas a plain column leaves the field as
  // it is.
  if (const SpecialFun* function = header.GetParseFunc()) {
    const CellReader read = FindParseFunction(function->name);
    if (!read) {
      throw TableError(FormatText("struct {0} not find parser {1}", ShortTypeName(row_type_), function->name),
                       FormatText("the kind of {0} names the parse function {1}, which there is not",
                                  header.Name, function->name));
    }
    try {
      read(field, cell, function->parms);
    } catch (const std::exception& failure) {
      // The log gets the function, column number and cause, and the author of the table a sentence
      // about the cell.
      throw TableError(FormatText("invoke {0} failed! col: {1} ({2}) value: {3} \n{4}", function->name,
                                  column, header.Name, cell, FailureText(failure)),
                       PlainCellProblem(header.Name, cell, failure));
    }
  } else if (!cell.empty()) {
    try {
      field.Convert(cell);
    } catch (const std::exception& failure) {
      throw TableError(FormatText("convert filed {0} from value {1} failed! col: {2} \n{3}", header.Name,
                                  cell, column, FailureText(failure)),
                       PlainCellProblem(header.Name, cell, failure));
    }
  } else if (!field.AdmitsItsValue()) {
    // The row type's initial value stands in for an empty cell, and must then keep to the range too.
    Fail("the cell of {0} is empty, but {1}", header.Name, field.RangeText());
  }
}

void RowTableReader::LogMissingRow(int id) const {
  LogSystem::Error("not find config {0} id:{1}", engine::ReadableName(row_type_), id);
}

}  // namespace vantrobe
