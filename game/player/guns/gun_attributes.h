#pragma once

#include "framework/core/events/my_action.h"
#include "framework/core/stats/attribute.h"
#include "framework/core/util/ordered_map.h"
#include "game/base.h"

namespace tolvane {

struct GunLevelConfig;

// A gun's seven stats, or a talent's set of bonuses to them. A bonus set keeps all its bases at 0, since
// Add and Sub carry the bases over too.
struct GunAttributes {
  void SetOriValueByConfig(const GunLevelConfig& row);
  // Reads the bonuses "Atk", "Ammo", "Aim", "FireCD", "ReloadTime", "HeadShoot" and "ShootRange".
  void ParseFromParamMap(const ParamMap& map);
  void Add(const GunAttributes& other);
  void Sub(const GunAttributes& other);
  void AttributeChange() const { onAttributeChange(); }
  // A distance of the level's fall-off list, with the range bonuses.
  float StretchDistance(int distance) const;

  IntAttribute atk;                          // of one pellet
  IntAttribute ammo;                         // clip size
  FloatAttribute reloadTime, fireCD;         // seconds
  FloatAttribute headShootDamagePercentAdd;  // factor on head hits
  FloatAttribute aimRange;                   // radius of the spread, in screen pixels
  FloatAttribute shootDistanceAdd;           // bonuses only; see StretchDistance
  MyAction<> onAttributeChange;
};

}  // namespace tolvane
