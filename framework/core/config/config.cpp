/*
 * Holds the parse functions that a table can name for its columns. Each one passes the cell on to
 * ConfigUtils or ABAsset, with splitters that GetSplitter takes from the first parameter or from
 * the defaults above. Maps get one more check, which refuses numbers that no float holds.
 */
#include "framework/core/config/config.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/text/format_text.h"
#include "framework/core/text/read_text.h"

namespace vantrobe {
namespace {

constexpr char kItemSplitter = '*';
constexpr char kPairSplitter = ',';
constexpr char kValueSplitter = '=';

// Whether `text` spells a number, flat or percent, that no float holds: NaN of either sign, an infinity,
// or one beyond the float's range. The game reads such a parameter as a number and would fail there.
bool IsNoFiniteNumber(std::string_view text) {
  text = engine::Trim(text);
  if (text.ends_with('%')) text.remove_suffix(1);
  // std::from_chars takes a leading minus but no plus, so "+inf" would otherwise pass as plain
  // text.
  if (text.starts_with('+')) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  float value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Only a text read to its end counts as a number, so "nancy" passes although it starts with
  // "nan". The range error needs its own test: for "1e99" from_chars leaves the value at 0, which
  // is finite.
  return !text.empty() && stop == end && (error == std::errc::result_out_of_range || !std::isfinite(value));
}

}  // namespace

std::vector<int> Config::ParseIntList(std::string_view cell, const Parameters& parameters) {
  return ConfigUtils::ParseIntList(cell, GetSplitter(parameters, kItemSplitter, 0));
}

std::vector<float> Config::ParseFloatList(std::string_view cell, const Parameters& parameters) {
  return ConfigUtils::ParseFloatList(cell, GetSplitter(parameters, kItemSplitter, 0));
}

std::vector<std::string> Config::ParseStringList(std::string_view cell, const Parameters& parameters) {
  return ConfigUtils::ParseStringList(cell, GetSplitter(parameters, kItemSplitter, 0));
}

ParamMap Config::ParseMapVariables(std::string_view cell, const Parameters& parameters) {
  ParamMap map = ConfigUtils::ParseMapVariables(cell, GetSplitter(parameters, kPairSplitter, 0),
                                                GetSplitter(parameters, kValueSplitter, 1));
  for (const auto& [key, value] : map) {
    if (IsNoFiniteNumber(value))
      throw Unreadable(FormatText("{0} is {1}, not a finite number", key, value),
                       FormatText("gives {0} the value {1}, which is no finite number", key, value));
  }
  return map;
}

ABAsset Config::ParseABAsset(std::string_view cell, const Parameters& parameters) {
  return ABAsset::ParseFromStr(cell, GetSplitter(parameters, kItemSplitter, 0));
}

char Config::GetSplitter(const Parameters& parameters, char fallback, size_t index) {
  // A parameter ";:" makes a map split pairs at ";" and values at ":". With ";" alone, index 1
  // lies past its end and values still split at "=".
  return !parameters.empty() && index < parameters.front().size() ? parameters.front()[index] : fallback;
}

}  // namespace vantrobe
