#include "framework/core/config/config.h"

#include "framework/core/config/config_utils.h"

namespace vantrobe {
namespace {

constexpr char kItemSplitter = '*';
constexpr char kPairSplitter = ',';
constexpr char kValueSplitter = '=';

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
  return ConfigUtils::ParseMapVariables(cell, GetSplitter(parameters, kPairSplitter, 0),
                                        GetSplitter(parameters, kValueSplitter, 1));
}

ABAsset Config::ParseABAsset(std::string_view cell, const Parameters& parameters) {
  return ABAsset::ParseFromStr(cell, GetSplitter(parameters, kItemSplitter, 0));
}

char Config::GetSplitter(const Parameters& parameters, char fallback, size_t index) {
  return !parameters.empty() && index < parameters.front().size() ? parameters.front()[index] : fallback;
}

}  // namespace vantrobe
