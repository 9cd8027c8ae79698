#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

enum class EnumConditionsType {
  PASS_LEVEL = 1,
  PASS_WITHIN_TIME,
  PASS_WITHIN_HURT,
  PASS_WITHIN_HEADSHOT,
  LIMIT_USE_HAND_GUN = 11,
  LIMIT_USE_ASSAULT_RIFLE,
  LIMIT_USE_SHOT_GUN,
  LIMIT_USE_SECONDARY,
  LIMIT_COUNT_BULLET,
  LIMIT_COUNT_SECONDARY,
};

// The wording of a branch level's condition or limit.
struct ConditionsConfig : Config {
  EnumConditionsType ConditionsType{};
  std::string Describe;  // text key; {0} in its text stands for the value

  FIELDS(ConditionsType, Describe)
};

}  // namespace tolvane
