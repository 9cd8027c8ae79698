/*
 * Changes or adds one row of a config table and writes the whole table out again. Read takes the
 * table, the row's id and the new cells from a script's line. Apply loads the table from the first
 * content folder that has it, finds the row or makes one, sets the cells by column name and writes
 * to the first folder of all. As that folder is also the first one read, a later edit of the same
 * table builds on this one.
 */
#include "tools/playtest/row_edit.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/strings.h"

namespace playtest {
namespace {

using TableLine = std::vector<std::string>;

// The one table without a header: a tuning value a line.
constexpr std::string_view kTuningTable = "GlobalConfig";
const TableLine kTuningColumns{"Description", "Key", "Kind", "Parser", "Value"};
constexpr std::size_t kTuningKeyColumn = 1;
constexpr std::size_t kHeaderLines = 2;

// Every line of the file, comments and all, so that the lines of the written table are those of the file.
struct FileLine {
  TableLine cells;
  bool isComment = false;
};

std::vector<FileLine> ReadTable(const std::vector<std::string>& folders, const std::string& name) {
  for (const std::string& folder : folders) {
    // The name begins with a slash, so it can be joined to the folder as it is.
    std::ifstream file(folder + name);
    if (!file) continue;
    std::vector<FileLine> lines;
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with('#')) {
        lines.push_back({{line}, true});
      } else {
        const auto cells = engine::Split(line, '\t');
        lines.push_back({{cells.begin(), cells.end()}, false});
      }
    }
    return lines;
  }
  throw Failure("there is no table " + name);
}

void WriteTable(const std::filesystem::path& path, const std::vector<FileLine>& lines) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path);
  for (const FileLine& line : lines) file << fmt::format("{}\n", fmt::join(line.cells, "\t"));
}

}  // namespace

RowEdit RowEdit::Read(Arguments& arguments) {
  // Values in braces are evaluated from left to right, so the table's name is read before the id.
  RowEdit edit{arguments.Word("a table"), arguments.Word("a row's id")};
  // A tuning row has just one cell to set, so the script gives the bare value and the last
  // column's name is filled in here.
  if (edit.table == kTuningTable) edit.cells.emplace_back(kTuningColumns.back(), arguments.Raw("a value"));
  while (!arguments.IsEmpty()) {
    const std::string cell = arguments.Word("a cell");
    const std::size_t equals = cell.find('=');
    if (equals == cell.npos) throw Failure("'" + cell + "' is not of the form Column=value");
    edit.cells.emplace_back(cell.substr(0, equals), cell.substr(equals + 1));
  }
  return edit;
}

void RowEdit::Apply(const std::vector<std::string>& contentFolders) const {
  const std::string name = "/Config/" + table + ".txt";
  std::vector<FileLine> lines = ReadTable(contentFolders, name);
  // These point into `lines` and may dangle once it grows, so a new row is appended only after
  // their last use.
  std::vector<TableLine*> tableLines;
  for (FileLine& line : lines) {
    if (!line.isComment) tableLines.push_back(&line.cells);
  }
  const bool isTuning = table == kTuningTable;
  if (!isTuning && tableLines.size() <= kHeaderLines) throw Failure(table + " has no rows");
  // A copy, because appending a row below can move the header line it comes from.
  const TableLine columns = isTuning ? kTuningColumns : *tableLines.front();
  const std::size_t keyColumn = isTuning ? kTuningKeyColumn : 0;

  const auto match = std::ranges::find_if(tableLines, [&](const TableLine* line) {
    // The size is tested first, as an empty or short line may have no key cell.
    return line->size() > keyColumn && line->at(keyColumn) == key;
  });
  TableLine* row = match == tableLines.end() ? nullptr : *match;
  if (!row) {
    if (isTuning) throw Failure(table + " has no key " + key);
    // A new row starts as a copy of the first one after the header lines, so cells the edit does
    // not name keep that row's values.
    TableLine copy = *tableLines.at(kHeaderLines);
    copy.front() = key;
    row = &lines.emplace_back(FileLine{std::move(copy)}).cells;
  }
  for (const auto& [column, value] : cells) {
    const auto found = std::ranges::find(columns, column);
    if (found == columns.end()) throw Failure(table + " has no column " + column);
    // A column's position among the headings is also the cell's position in the row.
    row->at(found - columns.begin()) = value;
  }
  WriteTable(contentFolders.front() + name, lines);
}

}  // namespace playtest
