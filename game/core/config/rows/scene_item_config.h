#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

// What a shot can hit.
enum class EnumSceneObjectType {
  MONSTER = 1,
  COIN,
  HEART,
  HEADSHOT,
  THROW_WEAPON,
  SHELLCASE,
  BALLISTIC,
  SECONDWEAPONS,
};

// An item that a wave can place. Rows 1 and 2 are the pickups of the two EnumSecType values.
struct SceneItemConfig : Config {
  // A pickup takes the shot that meets it. Up to twenty times its size (about 0.9 m, in a ball of 0.65 m)
  // the battles are still won; at thirty times it swallows every shot, and a boss level can no longer be won.
  // A negative scale only mirrors it.
  static constexpr float kLargestScale = 20;

  std::string ModelPath, Model;
  float BodyScale = 0;
  EnumSceneObjectType LogicType{};
  ParamMap LogicParamsMaps;  // accepted but unused

  FIELDS(ModelPath, Model, WITHIN_FIELD(BodyScale, -kLargestScale, kLargestScale), LogicType,
         OPTIONAL_FIELD(LogicParamsMaps))
};

}  // namespace tolvane
