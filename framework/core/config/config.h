#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"
#include "framework/core/config/ab_asset.h"
#include "framework/core/util/ordered_map.h"

namespace vantrobe {

// Base of the row types. A row lists its columns, other than ID, with FIELDS; its initialisers are the
// values of empty cells, and of the columns that a table may leave out, which FIELDS marks OPTIONAL_FIELD:
//
//   struct LevelConfig : Config {
//     std::string SceneName;
//     std::vector<int> MonsterWaveIDs;
//     FIELDS(SceneName, MonsterWaveIDs)
//   };
//
// A column is a bool, int, int64_t, float, double, enum (written as its number) or std::string, or the
// result of one of the parse functions below, which the table names with "&ParseFunc=".
struct Config {
  // What follows the function's name in the options line. The characters of the first one replace the
  // splitters: "*" for lists and assets, "," and "=" for maps.
  using Parameters = std::vector<std::string>;

  int ID = 0;

  static std::vector<int> ParseIntList(std::string_view cell, const Parameters& parameters);
  static std::vector<float> ParseFloatList(std::string_view cell, const Parameters& parameters);
  static std::vector<std::string> ParseStringList(std::string_view cell, const Parameters& parameters);
  static ParamMap ParseMapVariables(std::string_view cell, const Parameters& parameters);
  static ABAsset ParseABAsset(std::string_view cell, const Parameters& parameters);

 protected:
  static char GetSplitter(const Parameters& parameters, char fallback, size_t index);
};

}  // namespace vantrobe
