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

// The part of VerticalConfigParser that does not depend on the filled type. A bad setting is logged and
// loses only itself.
class KeyValueReader : public ILineReadStrategy, public FileLineReader {
 public:
  void SetColumn(size_t key, size_t func, size_t dataStart);

  // Makes `function` known to the table. It takes one text for each data cell and returns the field's
  // value, or nothing if it is the "Parse" + key filler of a key that ends in "Struct" or "List":
  //   parser.AddFunction("ParseIntList", GlobalConfig::ParseIntList);
  template <class F>
  void AddFunction(std::string_view name, F function) {
    functions_.Add(name, Adapt(std::function(std::move(function))));
  }

  void Clear() override {}
  void ReadLine(std::string_view text) override;
  void OnReadComplete() override {}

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

  static void Call(const Function& function, const Cells& data, const TableField* field);
  void ConvertWithFunc(const std::string& key, const std::string& name, const Cells& data) const;
  void FillWithParser(const std::string& key, const Cells& data, std::string_view line) const;
  void ConvertNoramlFiled(const std::string& key, const Cells& data) const;

  OrderedMap<Function> functions_;
  char spliter_;
  size_t key_index_ = 0;
  size_t func_index_ = 2;
  size_t data_index_ = 3;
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
