#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/reflect.h"
#include "framework/core/config/file_line_reader.h"
#include "framework/core/config/table_field.h"
#include "framework/core/util/ordered_map.h"

namespace vantrobe {

// The part of VerticalConfigParser that does not depend on the filled type. A bad setting is reported and
// loses only itself: a key that names no field, is given twice, has a kind that does not suit it or a value
// that does not convert or lies outside its range. Every field that is not an OPTIONAL one must be given.
class KeyValueReader : public ILineReadStrategy, public FileLineReader {
 public:
  void SetColumn(size_t key, size_t func, size_t dataStart);
  // The column that says each key's kind ("int", "ints", "asset", ...); by default none is read.
  void SetKindColumn(size_t kind) { kind_index_ = kind; }

  // Makes `function` known to the table. It takes one text for each data cell and returns the field's
  // value, or nothing if it is the "Parse" + key filler of a key that ends in "Struct" or "List":
  //   parser.AddFunction("ParseIntList", GlobalConfig::ParseIntList);
  template <class F>
  void AddFunction(std::string_view name, F function) {
    functions_.Add(name, Adapt(std::function(std::move(function))));
  }

  // The file line of the key, counting from 1 with the comments; 0 when the table did not give it.
  int LineOf(std::string_view key) const;

  // Whether the last load lost a setting, to a mistake in its line or for want of one; the setting then keeps
  // its initial value.
  bool LostSettings() const { return lost_settings_; }

  // Forgets which keys were read; the values stay.
  void Clear() override {
    key_lines_ = {};
    lost_settings_ = false;
  }
  void ReadLine(std::string_view text) override;
  void OnReadComplete() override;

 protected:
  KeyValueReader(int ignorelines, char spliter)
      : FileLineReader(this), spliter_(spliter), ignore_lines_(ignorelines) {}

  std::vector<TableField> fields_;

 private:
  using Cells = std::vector<std::string>;
  struct Function {
    size_t arity = 0;
    // The result is dropped when there is no field.
    std::function<void(const Cells&, const TableField*)> call;
  };

  template <class Result, class... Texts>
  static Function Adapt(std::function<Result(Texts...)> function) {
    return {sizeof...(Texts), [function](const Cells& cells, const TableField* field) {
              const auto call = [&]<size_t... I>(std::index_sequence<I...>) { return function(cells[I]...); };
              if constexpr (!std::is_void_v<Result>) {
                if (field) return field->Store(call(std::index_sequence_for<Texts...>()));
              }
              call(std::index_sequence_for<Texts...>());
            }};
  }

  static constexpr size_t kNoColumn = static_cast<size_t>(-1);

  static void Call(const Function& function, const Cells& data, const TableField* field);
  // Whether the line may set the key: it is its first, and the kind suits. Reports it when not.
  void ReadSetting(const std::string& key, const std::string& function, const Cells& cells, const Cells& data,
                   std::string_view text);
  bool Admit(const std::string& key, const Cells& cells);
  void ConvertWithFunc(const std::string& key, const std::string& name, const Cells& data);
  void FillWithParser(const std::string& key, const Cells& data, std::string_view line);
  void ConvertNoramlFiled(const std::string& key, const Cells& data);

  OrderedMap<Function> functions_;
  char spliter_;
  size_t key_index_ = 0;
  size_t func_index_ = 2;
  size_t data_index_ = 3;
  size_t kind_index_ = kNoColumn;
  OrderedMap<int> key_lines_;  // the file line of each key read
  bool lost_settings_ = false;
  int ignore_lines_;
  int line_ = 0;
};

// Reads a key/value table, one setting a line, into the FIELDS (static or not) of one object, which must
// outlive the loading.
template <class T>
class VerticalConfigParser : public KeyValueReader {
 public:
  VerticalConfigParser(T& obj, int ignorelines, char spliter) : KeyValueReader(ignorelines, spliter) {
    TableField::Collect(obj, fields_);
  }
};

}  // namespace vantrobe
