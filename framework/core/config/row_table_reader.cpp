#include "framework/core/config/row_table_reader.h"

#include <stdexcept>

#include "engine/core/handle.h"
#include "engine/core/strings.h"
#include "framework/core/config/config.h"
#include "framework/core/log/log_system.h"
#include "framework/core/text/type_name.h"

namespace vantrobe {
namespace {

constexpr int kNamesLine = 0;
constexpr int kFirstDataLine = 2;

using CellReader = void (*)(const TableField&, std::string_view, const Config::Parameters&);

template <auto Parse>
void StoreParsed(const TableField& field, std::string_view cell, const Config::Parameters& parameters) {
  field.Store(Parse(cell, parameters));
}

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
  throw std::runtime_error(FormatText(pattern, args...));
}

}  // namespace

std::string RowTableReader::ParseTableName(std::string_view path) {
  const std::string_view file = path.substr(path.rfind('/') + 1);
  return std::string(file.substr(0, file.rfind('.')));
}

void RowTableReader::Clear() {
  m_Head.clear();
  line_ = -1;
}

void RowTableReader::ReadLine(std::string_view text) {
  if (parse_strategy_->IsComment(text)) return;
  ++line_;
  if (parse_strategy_->IsHeader(line_, text)) {
    parse_strategy_->ParseHeader(line_, text);
  } else {
    parse_strategy_->ParseData(line_, text);
  }
}

bool RowTableReader::IsHeader(int line, std::string_view) { return line < kFirstDataLine; }

void RowTableReader::ParseHeader(int line, std::string_view text) {
  const auto cells = engine::Split(text, spliter_);
  if (line == kNamesLine) {
    for (std::string_view name : cells) m_Head.emplace_back().Name = name;
    return;
  }
  for (size_t column = 0; column < cells.size(); ++column) {
    if (column >= m_Head.size())
      Fail("the options line has {0} cells for {1} columns", cells.size(), m_Head.size());
    m_Head[column].ParseSpecialMap(cells[column]);
  }
}

void RowTableReader::FillRow(const std::vector<TableField>& fields, int line, std::string_view text) const {
  const auto cells = engine::Split(text, spliter_);
  for (size_t column = 0; column < m_Head.size(); ++column) {
    if (column >= cells.size()) {
      Fail("row:{0} has {1} cells for {2} columns: {3}", line, cells.size(), m_Head.size(), text);
    }
    ParseDataImpl(fields, line, column, cells[column]);
  }
}

void RowTableReader::ParseDataImpl(const std::vector<TableField>& fields, int line, size_t column,
                                   std::string_view cell) const {
  const Header& header = m_Head[column];
  const TableField* field = TableField::Find(fields, header.Name);
  if (!field) Fail("config struct which not find property {0}", header.Name);

  if (const SpecialFun* function = header.GetParseFunc()) {
    const CellReader read = FindParseFunction(function->name);
    if (!read) Fail("struct {0} not find parser {1}", ShortTypeName(row_type_), function->name);
    try {
      read(*field, cell, function->parms);
    } catch (const std::exception& failure) {
      Fail("invoke {0} failed! row:{1} col: {2} value: {3} \n{4}", function->name, line, column, cell,
           FailureText(failure));
    }
  } else if (!cell.empty()) {
    try {
      field->Convert(cell);
    } catch (const std::exception& failure) {
      Fail("convert filed {0} from value {1} failed! row:{2} col: {3} \n{4}", header.Name, cell, line, column,
           FailureText(failure));
    }
  }
}

void RowTableReader::ThrowDuplicateID(int id, int line, std::string_view text) {
  Fail("duplicate ID {0}! row:{1} text: {2}", id, line, text);
}

void RowTableReader::LogMissingRow(int id) const {
  LogSystem::Error("not find config {0} id:{1}", engine::ReadableName(row_type_), id);
}

}  // namespace vantrobe
