/*
 * Makes one slip in a tab-separated table, as an edit to its cells, rows or ids or else as damage
 * to its raw text. MutateTable parses the text into a Table, draws an edit by weight, and writes
 * the lines back together with a description for the log. Edits address lines by their index in
 * the whole file, comments included, so the line numbers in the log are those of the file.
 */
#include "tools/stress/table_mutator.h"

#include <fmt/core.h>

#include <vector>

#include "engine/core/strings.h"
#include "tools/stress/mutator.h"

namespace stress {
namespace {

using engine::RandomStream;

// Values that an editor types by mistake, or on purpose at the edge of what a column means.
constexpr std::string_view kOddCells[] = {"0",    "0",          "-1",  "-100", "2147483648", "99999999",
                                          "1e9",  "",           "",    "0.5",  "-0.5",       "1.5",
                                          "1000", "2147483647", "abc", "-0"};
// The names and the kinds of the columns come first in a table of rows.
constexpr int kHeaderLines = 2;

// A table cut into cells, comments kept as they are.
class Table {
 public:
  Table(const std::string& text, bool isVertical) {
    for (std::string_view line : engine::Split(text, '\n')) lines_.push_back(std::string(line));
    // The piece after a final newline is no line of its own; Text puts that newline back.
    if (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
    for (int index = 0; index < static_cast<int>(lines_.size()); ++index) {
      if (lines_[index].starts_with('#') || lines_[index].empty()) continue;
      (isVertical || ++seen_ > kHeaderLines ? rows_ : headers_).push_back(index);
    }
  }

  // Two rows at least, so that swapping or repeating an id has a second row to work with.
  bool HasRows() const { return rows_.size() >= 2; }
  // An index into lines_, not a position among the rows.
  int AnyRow(RandomStream& random) const { return Pick(rows_, random); }
  int Width(int line) const { return static_cast<int>(Cells(line).size()); }

  std::vector<std::string> Cells(int line) const {
    std::vector<std::string> cells;
    for (std::string_view cell : engine::Split(lines_[line], '\t')) cells.emplace_back(cell);
    return cells;
  }
  void SetCells(int line, const std::vector<std::string>& cells) {
    lines_[line] = fmt::format("{}", fmt::join(cells, "\t"));
  }

  // The index lists are not renumbered, so those behind the line are off by one afterwards; call
  // nothing but Text after this.
  void DropLine(int line) { lines_.erase(lines_.begin() + line); }
  // From the names, the kinds and every row alike.
  void DropColumn(int column) {
    for (const std::vector<int>* lines : {&headers_, &rows_}) {
      for (const int line : *lines) {
        std::vector<std::string> cells = Cells(line);
        // A line too short to have the column keeps its cells, and comments are not touched.
        if (column < static_cast<int>(cells.size())) cells.erase(cells.begin() + column);
        SetCells(line, cells);
      }
    }
  }

  std::string Text() const { return fmt::format("{}\n", fmt::join(lines_, "\n")); }

 private:
  std::vector<std::string> lines_;
  std::vector<int> headers_, rows_;
  int seen_ = 0;
};

// The id of a row is its first cell, the key of a tuning value its second.
int IdColumn(bool isVertical) { return isVertical ? 1 : 0; }

std::string SetCell(Table& table, bool isVertical, RandomStream& random) {
  const int line = table.AnyRow(random);
  std::vector<std::string> cells = table.Cells(line);
  // A tuning value is mostly edited in its value column, the last one.
  const int column = isVertical && random.Range(0, 4) > 0 ? static_cast<int>(cells.size()) - 1
                                                          : random.Range(0, static_cast<int>(cells.size()));
  const std::string_view value = Pick(kOddCells, random);
  cells[column] = value;
  table.SetCells(line, cells);
  // Lines and cells count from 1 in the log, as in an editor.
  return fmt::format("line {}, cell {}: \"{}\"", line + 1, column + 1, value);
}

std::string DropRow(Table& table, bool, RandomStream& random) {
  const int line = table.AnyRow(random);
  table.DropLine(line);
  return fmt::format("line {} taken out", line + 1);
}

std::string DropColumn(Table& table, bool, RandomStream& random) {
  // The width is that of one random row, so where rows differ in length the column may be absent
  // from some.
  const int column = random.Range(0, table.Width(table.AnyRow(random)));
  table.DropColumn(column);
  return fmt::format("column {} taken out", column + 1);
}

std::string SwapIds(Table& table, bool isVertical, RandomStream& random) {
  // The draws are independent and may meet on the same row, which leaves the text as it was.
  const int one = table.AnyRow(random), other = table.AnyRow(random);
  const size_t column = IdColumn(isVertical);
  std::vector<std::string> ones = table.Cells(one), others = table.Cells(other);
  // A row without an id cell leaves the table unchanged, and the log says so.
  if (ones.size() <= column || others.size() <= column) return "nothing";
  std::swap(ones[column], others[column]);
  table.SetCells(one, ones);
  table.SetCells(other, others);
  return fmt::format("the ids of lines {} and {} swapped", one + 1, other + 1);
}

std::string RepeatId(Table& table, bool isVertical, RandomStream& random) {
  const int from = table.AnyRow(random), to = table.AnyRow(random);
  const size_t column = IdColumn(isVertical);
  std::vector<std::string> cells = table.Cells(to);
  const std::vector<std::string> source = table.Cells(from);
  if (cells.size() <= column || source.size() <= column) return "nothing";
  // The id alone is copied; the other cells stay, so two rows now claim one id.
  cells[column] = source[column];
  table.SetCells(to, cells);
  return fmt::format("line {} takes the id of line {}", to + 1, from + 1);
}

struct Edit {
  // One signature for all edits, so that they fit one table; those that do not need isVertical
  // leave it unnamed.
  std::string (*make)(Table&, bool isVertical, RandomStream&);
  int percent;
};
// The rest is Mutate's.
constexpr Edit kEdits[] = {{SetCell, 45}, {DropRow, 10}, {DropColumn, 8}, {SwapIds, 8}, {RepeatId, 5}};

}  // namespace

MutatedTable MutateTable(const std::string& text, bool isVertical, RandomStream& random) {
  Table table(text, isVertical);
  int draw = random.Range(0, 100);
  for (const Edit& edit : kEdits) {
    // The shares add up to 76, which leaves 24 in 100 for Mutate. A draw of 60 loses 45, then 10,
    // and the 5 left is below 8, so a column goes; a draw of 80 passes all five. With fewer than
    // two rows no edit is taken, whatever the draw.
    if (draw < edit.percent && table.HasRows()) {
      // The edit must run before Text is called, since it changes the table in place.
      std::string slip = edit.make(table, isVertical, random);
      return {table.Text(), std::move(slip)};
    }
    draw -= edit.percent;
  }
  // Works on the text as it came in, not on the parsed table.
  return {Mutate(text, random), "slips in the text"};
}

}  // namespace stress
