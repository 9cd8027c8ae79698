#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "framework/base.h"
#include "framework/core/config/ab_asset.h"
#include "framework/core/stats/attribute.h"
#include "framework/core/util/ordered_map.h"

// Turns table cells into lists, maps and vectors, and reads typed values out of parameter maps. A piece
// that is not a number throws unless said otherwise.
namespace vantrobe::ConfigUtils {

// An empty text gives an empty list of numbers, but a list of one empty text.
std::vector<int> ParseIntList(std::string_view data, char sp = '*');
std::vector<float> ParseFloatList(std::string_view data, char sp = '*');
std::vector<std::string> ParseStringList(std::string_view data, char sp = '*');

// Pairs split at `sp1`, key and value at `sp2`. Incomplete pairs are skipped; a repeated key throws.
ParamMap ParseMapVariables(std::string_view variable, char sp1 = ',', char sp2 = '=');

// Too few pieces give zero. ParseVector3 logs a bad piece and keeps the components before it.
Vec2 ParseVector2(std::string_view data, char sp);
Vec3 ParseVector3(std::string_view data, char sp);
std::vector<Vec3> ParseVector3List(std::string_view data, char vecSpliter, char xyzSpliter);

// An absent key gives the default; so does a value that is not a number, with an error line.
std::string GetStringFromParmMap(const ParamMap& paramMap, std::string_view key,
                                 std::string_view defaultValue = {});
int GetIntFromParmMap(const ParamMap& paramMap, std::string_view key, int defaultValue = 0);
float GetFloatFromParmMap(const ParamMap& paramMap, std::string_view key, float defaultValue = 0);
ABAsset GetABAssetFromParmMap(const ParamMap& paramMap, std::string_view key);

// "15%" sets only the percent bonus, "15" only the flat bonus; an absent key zeroes both.
void FillIntAttrFromParamMap(const ParamMap& paramMap, std::string_view key, IntAttribute& attr);
void FillFloatAttrFromParamMap(const ParamMap& paramMap, std::string_view key, FloatAttribute& attr);

// Logs and throws for an index outside a list of `count` items.
void RequireListIndex(int index, size_t count);

// None from `sizeLimit` on. With `isCanCreate`, the index just past the end appends a default item.
template <class T>
T* GetOrNewListItem(std::vector<T>& list, int index, int sizeLimit, bool isCanCreate) {
  if (index >= sizeLimit) return nullptr;
  if (isCanCreate && index == std::ssize(list)) list.emplace_back();
  RequireListIndex(index, list.size());
  return &list[index];
}

}  // namespace vantrobe::ConfigUtils
