#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"
#include "framework/core/config/ab_asset.h"
#include "game/base.h"

namespace tolvane {

// The tuning values, filled by name from the table "GlobalConfig" and read as GlobalConfig::KEY.
struct GlobalConfig {
  // The born types of a monster that arrives on a mount.
  static constexpr int BORN_TYPE_GROUND_RIDE = 3;
  static constexpr int BORN_TYPE_FLY_RIDE = 4;

#define TUNING_KEY(Type, name, ...) static Type name;
#include "game/core/config/global_config_keys.h"
#undef TUNING_KEY

  // The functions that the table can name.
  static ABAsset ParseABAsset(std::string_view str);
  static std::vector<int> ParseIntList(std::string_view data);

  template <class Visitor>
  void VisitFields(Visitor&& visitor) {
#define TUNING_KEY(Type, name, rule, ...) \
  ::engine::VisitField(visitor, #name, name, ::engine::FieldRule::rule);
#include "game/core/config/global_config_keys.h"
#undef TUNING_KEY
  }
};

}  // namespace tolvane
