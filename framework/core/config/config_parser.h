#pragma once

#include <deque>
#include <unordered_map>

#include "framework/core/config/config.h"
#include "framework/core/config/row_table_reader.h"

namespace vantrobe {

// A row table of `T`, which derives from Config; see docs/content/tables.md for the text. Rows keep their
// addresses until the table is cleared or loaded again.
template <class T>
class ConfigParser : public RowTableReader {
 public:
  explicit ConfigParser(EmptyTable empty = EmptyTable::kAllowed) : RowTableReader(typeid(T), empty) {}

  // Logs an error and gives none for an unknown id.
  const T* GetData(int id) const {
    const T* row = Find(id);
    if (!row) LogMissingRow(id);
    return row;
  }

  // GetData for an id that may well be absent: logs nothing.
  const T* Find(int id) const {
    const auto entry = by_id_.find(id);
    return entry == by_id_.end() ? nullptr : entry->second;
  }

  bool HasRow(int id) const override { return Find(id) != nullptr; }

  // Every row, in the order of the text.
  const std::deque<T>& GetDatas() const { return m_Datas; }

  void Clear() override {
    RowTableReader::Clear();
    by_id_.clear();
    m_Datas.clear();
  }

  void ParseData(int /*line*/, std::string_view text) override {
    T row;
    FillRow(FieldsOf(row), text);
    if (!Admit(row.ID, text)) return;

    T& stored = m_Datas.emplace_back(std::move(row));
    by_id_[stored.ID] = &stored;
    OnAddData(stored.ID, stored);
  }

 protected:
  std::vector<TableField> RowFields() override {
    static T prototype;
    return FieldsOf(prototype);
  }
  virtual void OnAddData(int /*id*/, T& /*row*/) {}

  std::deque<T> m_Datas;

 private:
  static std::vector<TableField> FieldsOf(T& row) {
    std::vector<TableField> fields{{"ID", row.ID}};
    TableField::Collect(row, fields);
    return fields;
  }

  std::unordered_map<int, const T*> by_id_;
};

}  // namespace vantrobe
