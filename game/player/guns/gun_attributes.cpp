/*
 * Fills a stat set from a level row or from a talent's parameters, and merges one set into another
 * or takes it out again. Loading a row, Add and Sub each end in one AttributeChange, so a listener
 * sees all the stats already updated; ParseFromParamMap notifies nobody.
 */
#include "game/player/guns/gun_attributes.h"

#include "framework/core/config/config_utils.h"
#include "game/core/config/rows/gun_level_config.h"

namespace tolvane {
namespace {

// The one list of stats that Add and Sub walk, which keeps them each other's mirror. A stat left
// out here would get none of its talent bonuses.
template <class Combine>
void ForEachPair(GunAttributes& to, const GunAttributes& from, Combine combine) {
  combine(to.atk, from.atk);
  combine(to.ammo, from.ammo);
  combine(to.reloadTime, from.reloadTime);
  combine(to.fireCD, from.fireCD);
  combine(to.headShootDamagePercentAdd, from.headShootDamagePercentAdd);
  combine(to.aimRange, from.aimRange);
  combine(to.shootDistanceAdd, from.shootDistanceAdd);
}

}  // namespace

void GunAttributes::SetOriValueByConfig(const GunLevelConfig& row) {
  atk.SetOriValue(row.Attack);
  ammo.SetOriValue(row.Ammo);
  reloadTime.SetOriValue(row.ReloadTime);
  fireCD.SetOriValue(row.AttackCD);
  headShootDamagePercentAdd.SetOriValue(1);
  aimRange.SetOriValue(static_cast<float>(row.GunRange));
  AttributeChange();
}

void GunAttributes::ParseFromParamMap(const ParamMap& map) {
  ConfigUtils::FillIntAttrFromParamMap(map, "Atk", atk);
  ConfigUtils::FillIntAttrFromParamMap(map, "Ammo", ammo);
  ConfigUtils::FillFloatAttrFromParamMap(map, "Aim", aimRange);
  ConfigUtils::FillFloatAttrFromParamMap(map, "FireCD", fireCD);
  ConfigUtils::FillFloatAttrFromParamMap(map, "ReloadTime", reloadTime);
  ConfigUtils::FillFloatAttrFromParamMap(map, "HeadShoot", headShootDamagePercentAdd);
  ConfigUtils::FillFloatAttrFromParamMap(map, "ShootRange", shootDistanceAdd);
}

void GunAttributes::Add(const GunAttributes& other) {
  ForEachPair(*this, other, [](auto& stat, const auto& bonus) { stat.Add(bonus); });
  AttributeChange();
}

void GunAttributes::Sub(const GunAttributes& other) {
  ForEachPair(*this, other, [](auto& stat, const auto& bonus) { stat.Sub(bonus); });
  AttributeChange();
}

float GunAttributes::StretchDistance(int distance) const {
  // Works on a copy, which takes the given distance as its base beside the bonuses, so
  // shootDistanceAdd itself stays without a base.
  FloatAttribute stretched = shootDistanceAdd;
  stretched.SetOriValue(static_cast<float>(distance));
  return stretched.value();
}

}  // namespace tolvane
