/*
 * Converts the pieces of a cell to typed values, and values of a parameter map to numbers, assets
 * and attributes. Number and vector lists go through ParseList, numbers from a map through
 * GetNumber, and attributes through FillAttribute. Bad text is treated differently: number lists
 * and attributes throw, whereas the getters for a map log it and fall back to a default.
 */
#include "framework/core/config/config_utils.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/core/log/log_system.h"
#include "framework/core/stats/value_modifier.h"
#include "framework/core/text/read_text.h"

namespace vantrobe::ConfigUtils {
namespace {

// `items` names what the pieces must be, "whole numbers".
template <class Parse>
auto ParseList(std::string_view data, char sp, Parse parse, std::string_view items) {
  // The items have the type that parse returns. decltype only inspects the call and does not run
  // it.
  std::vector<decltype(parse(data))> list;
  // Splitting an empty text gives one empty piece, which is not a number, so without this an empty
  // cell would fail.
  if (data.empty()) return list;
  try {
    for (std::string_view piece : Split(data, sp)) list.push_back(parse(piece));
  } catch (const Unreadable& piece) {
    // Keeps the words about the single piece and adds a text about the whole cell: for "1*x*3" it
    // says that whole numbers separated by "*" are needed.
    throw Unreadable(piece.what(),
                     FormatText("must be {0} separated by \"{1}\", not \"{2}\"", items, sp, data));
  }
  return list;
}

template <class Number>
Number GetNumber(const ParamMap& map, std::string_view key, Number fallback, const char* kind,
                 std::optional<Number> (*parse)(std::string_view)) {
  const std::string* text = map.Find(key);
  // An absent key is normal and stays silent. Only a value that is there but cannot be read is
  // logged below.
  if (!text) return fallback;
  const std::optional<Number> number = parse(*text);
  if (!number) Log::Error(FormatText("parse params map key {0} value {1} to {2} failed!", key, *text, kind));
  return number.value_or(fallback);
}

// Sets just the bonus that the text spells, and leaves the other as it was: after "15", a percent
// set earlier still counts. Only an absent key, passed as null, resets both. The percent form is
// tried first, as parse is meant for flat amounts.
template <class Amount>
void FillAttribute(const std::string* text, Attribute<Amount>& attr, Amount (*parse)(std::string_view)) {
  if (!text) {
    attr.SetAddValue(0);
    attr.SetAddPercent(0);
  } else if (const std::optional<float> fraction = ParsePercent(*text)) {
    attr.SetAddPercent(*fraction);
  } else {
    attr.SetAddValue(parse(*text));
  }
}

}  // namespace

std::vector<int> ParseIntList(std::string_view data, char sp) {
  return ParseList(data, sp, RequireInt, "whole numbers");
}

std::vector<float> ParseFloatList(std::string_view data, char sp) {
  return ParseList(data, sp, RequireFloat, "numbers");
}

std::vector<std::string> ParseStringList(std::string_view data, char sp) {
  const auto pieces = Split(data, sp);
  // Copies the pieces into strings of their own, as the views point into `data`.
  return {pieces.begin(), pieces.end()};
}

ParamMap ParseMapVariables(std::string_view variable, char sp1, char sp2) {
  ParamMap map;
  for (std::string_view pair : Split(variable, sp1)) {
    const auto parts = Split(pair, sp2);
    // From "hp=5,armor,=3" only hp is kept. An empty cell gives one piece without a key and so an
    // empty map. Parts after the second are ignored: "a=b=c" gives a the value "b".
    if (parts.size() < 2 || parts[0].empty()) continue;
    if (map.contains(parts[0]))
      throw Unreadable(FormatText("duplicate key \"{0}\"", parts[0]),
                       FormatText("gives the key {0} twice", parts[0]));
    map.Add(parts[0], std::string(parts[1]));
  }
  return map;
}

Vec2 ParseVector2(std::string_view data, char sp) {
  const auto pieces = Split(data, sp);
  // Further pieces are ignored, so "1*2*3" split at "*" gives (1, 2). Unlike in ParseVector3, a
  // bad number leaves this function as an exception.
  return pieces.size() < 2 ? Vec2(0) : Vec2{RequireFloat(pieces[0]), RequireFloat(pieces[1])};
}

Vec3 ParseVector3(std::string_view data, char sp) {
  const auto pieces = Split(data, sp);
  Vec3 vector(0);
  // Too few pieces give zero without a log line.
  if (std::ssize(pieces) < Vec3::length()) return vector;
  try {
    for (int axis = 0; axis < Vec3::length(); ++axis) vector[axis] = RequireFloat(pieces[axis]);
  } catch (const std::invalid_argument& failure) {
    // The loop stops at the bad piece, so "1*x*3" gives (1, 0, 0).
    LogSystem::Error("parse vector3 from data \"{0}\" failed!{1}", data, failure.what());
  }
  return vector;
}

std::vector<Vec3> ParseVector3List(std::string_view data, char vecSpliter, char xyzSpliter) {
  // Each piece yields one vector, even a short or bad one, so positions in the list match the
  // text: "1,2,3;4,5" split at ";" and "," gives (1, 2, 3) and (0, 0, 0).
  return ParseList(
      data, vecSpliter, [xyzSpliter](std::string_view piece) { return ParseVector3(piece, xyzSpliter); },
      "vectors");
}

std::string GetStringFromParmMap(const ParamMap& paramMap, std::string_view key,
                                 std::string_view defaultValue) {
  const std::string* text = paramMap.Find(key);
  return text ? *text : std::string(defaultValue);
}

int GetIntFromParmMap(const ParamMap& paramMap, std::string_view key, int defaultValue) {
  return GetNumber(paramMap, key, defaultValue, "int", ParseInt);
}

float GetFloatFromParmMap(const ParamMap& paramMap, std::string_view key, float defaultValue) {
  return GetNumber(paramMap, key, defaultValue, "float", ParseFloat);
}

ABAsset GetABAssetFromParmMap(const ParamMap& paramMap, std::string_view key) {
  const std::string* text = paramMap.Find(key);
  // Both an absent key and a value without the splitter give an empty asset, but only the second
  // is logged, by ParseFromStr.
  return text ? ABAsset::ParseFromStr(*text) : ABAsset();
}

void FillIntAttrFromParamMap(const ParamMap& paramMap, std::string_view key, IntAttribute& attr) {
  FillAttribute(paramMap.Find(key), attr, RequireInt);
}

void FillFloatAttrFromParamMap(const ParamMap& paramMap, std::string_view key, FloatAttribute& attr) {
  FillAttribute(paramMap.Find(key), attr, RequireFloat);
}

void RequireListIndex(int index, size_t count) {
  // With a count of 0 no index passes. GetOrNewListItem relies on the throw, since it takes the
  // item's address right after this check.
  if (index >= 0 && static_cast<size_t>(index) < count) return;
  const std::string message = FormatText("list index {0} is out of range, count {1}", index, count);
  LogSystem::Error("{0}", message);
  throw std::out_of_range(message);
}

}  // namespace vantrobe::ConfigUtils
