#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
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

// The part of ConfigParser that does not depend on the row type: the grammar of a row table.
class RowTableReader : public ILineReadStrategy, public IConfigParseStrategy, public FileLineReader {
 public:
  // "Config/GunConfig.txt" gives "GunConfig".
  static std::string ParseTableName(std::string_view path);

  const std::vector<Header>& GetHeads() const { return m_Head; }
  // The strategy must outlive the parser.
  void SetParseStrategy(IConfigParseStrategy& strategy) { parse_strategy_ = &strategy; }
  void SetSpliter(char spliter) { spliter_ = spliter; }

  void Clear() override;
  void ReadLine(std::string_view text) override;
  void OnReadComplete() override { parse_strategy_->OnParseComplete(); }
  bool IsComment(std::string_view text) override { return text.starts_with('#'); }
  bool IsHeader(int line, std::string_view text) override;
  void ParseHeader(int line, std::string_view text) override;
  void OnParseComplete() override {}

 protected:
  explicit RowTableReader(const std::type_info& row_type) : FileLineReader(this), row_type_(row_type) {}

  // Stores the cells of a data line in the fields of a new row. Throws at the first bad cell.
  void FillRow(const std::vector<TableField>& fields, int line, std::string_view text) const;
  [[noreturn]] static void ThrowDuplicateID(int id, int line, std::string_view text);
  void LogMissingRow(int id) const;

  std::vector<Header> m_Head;
  IConfigParseStrategy* parse_strategy_ = this;
  int line_ = -1;
  char spliter_ = '\t';

 private:
  void ParseDataImpl(const std::vector<TableField>& fields, int line, size_t column,
                     std::string_view cell) const;

  const std::type_info& row_type_;
};

}  // namespace vantrobe
