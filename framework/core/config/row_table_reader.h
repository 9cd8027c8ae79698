#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/core/config/file_line_reader.h"
#include "framework/core/config/header.h"
#include "framework/core/config/table_field.h"

namespace vantrobe {

// Tells the kinds of line apart and reads each. `line` counts from 0 and leaves comments out.
class IConfigParseStrategy {
 public:
  virtual ~IConfigParseStrategy() = default;
  virtual bool IsComment(std::string_view text) = 0;
  virtual bool IsHeader(int line, std::string_view text) = 0;
  virtual void ParseHeader(int line, std::string_view text) = 0;
  virtual void ParseData(int line, std::string_view text) = 0;
  virtual void OnParseComplete() = 0;
};

// Whether a table without rows is refused, for the tables that the game cannot do without.
enum class EmptyTable { kAllowed, kRefused };

// The part of ConfigParser that does not depend on the row type: the grammar of a row table.
//
// Every field of the row type is a required column unless it is an OPTIONAL_FIELD, and the kind that the
// second line gives a column must suit its field. A mistake fails the table: the rows above it stay, and
// the lines below it are still read for further mistakes, but not stored.
class RowTableReader : public ILineReadStrategy, public IConfigParseStrategy, public FileLineReader {
 public:
  // "Config/GunConfig.txt" gives "GunConfig".
  static std::string ParseTableName(std::string_view path);

  const std::vector<Header>& GetHeads() const { return m_Head; }
  // The file line of the row with this ID, counting from 1 with the comments; 0 when no row has it.
  int LineOf(int id) const;
  // Whether the last load lost rows to a mistake of the table's own, or had no text; and so whether the
  // row `id` may be missing only for that.
  bool LostRows() const { return has_failed_ || line_ < 0; }
  bool MayHaveLost(int id) const { return LostRows() && !HasRow(id); }
  virtual bool HasRow(int id) const = 0;
  // The strategy must outlive the parser.
  void SetParseStrategy(IConfigParseStrategy& strategy) { parse_strategy_ = &strategy; }
  void SetSpliter(char spliter) { spliter_ = spliter; }

  void Clear() override;
  void ReadLine(std::string_view text) override;
  void OnReadComplete() override;
  bool IsComment(std::string_view text) override { return text.starts_with('#'); }
  bool IsHeader(int line, std::string_view text) override;
  void ParseHeader(int line, std::string_view text) override;
  void OnParseComplete() override {}

 protected:
  RowTableReader(const std::type_info& row_type, EmptyTable empty)
      : FileLineReader(this), row_type_(row_type), empty_(empty) {}

  // The fields of a row, ID first; those of each new row come in the same order.
  virtual std::vector<TableField> RowFields() = 0;

  // Stores the cells of a data line in the fields of a new row. Throws at the first bad cell.
  void FillRow(const std::vector<TableField>& fields, std::string_view text) const;
  // Throws for an ID that an earlier line has. Returns whether the row is to be stored: none is after a
  // mistake.
  bool Admit(int id, std::string_view text);
  void LogMissingRow(int id) const;

  std::vector<Header> m_Head;
  IConfigParseStrategy* parse_strategy_ = this;
  int line_ = -1;
  char spliter_ = '\t';

 private:
  static constexpr size_t kNoField = static_cast<size_t>(-1);
  static constexpr size_t kIdField = 0;  // RowFields gives the ID first

  void Refuse(const std::exception& failure, int line = 0);
  void CheckColumns();
  void ParseDataImpl(const TableField& field, size_t column, std::string_view cell) const;

  const std::type_info& row_type_;
  EmptyTable empty_;
  std::vector<size_t> column_fields_;      // the index in RowFields of each column's field
  std::unordered_map<int, int> id_lines_;  // the file line of each ID read
  int names_line_ = 0, kinds_line_ = 0;    // in the file
  bool has_failed_ = false;
};

}  // namespace vantrobe
