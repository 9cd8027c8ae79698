#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/util/ordered_map.h"

namespace vantrobe {

// The value of a column's option, written "name-parameter-parameter".
struct SpecialFun {
  std::string name;
  std::vector<std::string> parms;

  void Parse(std::string_view text);
};

// One column of a row table.
struct Header {
  std::string Name;
  std::string Kind;  // the free text before the first "&" of the kinds line: "int", "ints", ...
  OrderedMap<SpecialFun> SpecialMap;
  bool IsHaveParseFunc = false;

  // None for a plain column.
  const SpecialFun* GetParseFunc() const;
  // Reads an options cell, "free text&key=value&key=value". Throws on a repeated key.
  void ParseSpecialMap(std::string_view text);
};

}  // namespace vantrobe
