#pragma once

#include "engine/core/reflect.h"
#include "framework/core/config/config.h"
#include "game/base.h"

namespace tolvane {

enum class EnumGunType { HandGun = 1, AssaultRifle = 2, ShotGun = 3, Grenade = 8, Gatlin = 9 };

// A gun. Within a type, a higher ID is a better gun.
struct GunConfig : Config {
  EnumGunType TypeID{};
  std::string GunName;  // shown as it is, and its node's name in the placement templates
  std::string ModelPath, Model;
  std::string AttachPoint;  // mount on the player model
  int GunAnimType = 0;
  std::string AimPath, Aim;    // the spread widget
  std::string IconPath, Icon;  // joined as they are
  int FireEffectID = 0;
  ABAsset BulletFlyEffect, HitEffect;
  int PointZoomInMaxShoot = 0;  // shots that open the crosshair fully
  float PointEachZoomInTime = 0, PointWaitZoomOutTime = 0, PointEachZoomOutTime = 0;  // seconds
  int NeedLevel = 0, NeedGold = 0;                                                    // to unlock it
  int MaxLv = 0;

  FIELDS(TypeID, GunName, ModelPath, Model, AttachPoint, GunAnimType, AimPath, Aim, IconPath, Icon,
         FireEffectID, BulletFlyEffect, HitEffect, PointZoomInMaxShoot, PointEachZoomInTime,
         PointWaitZoomOutTime, PointEachZoomOutTime, NeedLevel, AT_LEAST_FIELD(NeedGold, 0), MaxLv)
};

}  // namespace tolvane
