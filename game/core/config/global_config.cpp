/*
 * Defines the GlobalConfig statics from the key list and forwards its parsers.
 */
#include "game/core/config/global_config.h"

#include "framework/core/config/config_utils.h"

namespace tolvane {

// A key listed without an initial value gets empty braces, so numbers start at 0.
#define TUNING_KEY(Type, name, rule, ...) Type GlobalConfig::name{__VA_ARGS__};
#include "game/core/config/global_config_keys.h"
#undef TUNING_KEY

ABAsset GlobalConfig::ParseABAsset(std::string_view str) { return ABAsset::ParseFromStr(str); }

std::vector<int> GlobalConfig::ParseIntList(std::string_view data) { return ConfigUtils::ParseIntList(data); }

}  // namespace tolvane
