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
  std::string ModelPath, Model;
  float BodyScale = 0;
  EnumSceneObjectType LogicType{};
  ParamMap LogicParamsMaps;  // accepted but unused

  FIELDS(ModelPath, Model, BodyScale, LogicType, OPTIONAL_FIELD(LogicParamsMaps))
};

}  // namespace tolvane
