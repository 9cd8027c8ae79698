#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// The boot scene's debug switches and a few tunings of feel. The defaults suit development; the values
// on the boot scene's component are the ones that ship.
class DynamicConfig : public Component {
  COMPONENT(DynamicConfig)

 public:
  // Empty until the boot scene has loaded.
  static Handle<DynamicConfig> instance();

  int GetRandomDeadUpForce() const;
  Vec3 GetRandomShellUpForce() const;
  int GetBulletSpeed() const;

  // Switches
  bool isDeleteAll = false;  // wipe the preference store at start-up
  bool isDebugAD = true;     // simulated ad units instead of the SDK
  bool isDebugAnalyticsKey = true;
  bool isDebugMode = true;
  bool isShowBattleArgs = true;  // battle figures on the HUD and the result screen
  bool isShowGuide = true;
  bool isConfigEncrypt = false;
  bool isPauseAD = true;         // stop game time while a video plays
  bool isGrowthModeAD = true;    // the result's bonus is a coin multiplier; off, the lucky dial
  bool isShowAnimRange = false;  // draw the spread circle
  bool isShowAimPos = false;     // draw each pellet's point

  // Aim
  float aimMoveRateX = 1, aimMoveRateY = 1;  // degrees a pixel; set from the saved sensitivity
  float cameraFollowRate = 0.1f;             // share of the aim's turn

  // Monsters
  float monsterStopSpeed = 0.3f;    // m/s below which a walk has stalled
  float monsterDeadDownSpeed = 5;   // m/s at which a body sinks
  float monsterDeadDownTime = 3;    // seconds that it sinks
  float monsterMaxDeadingTime = 3;  // most seconds before it starts to
  int minDeadUpForce = 1000, maxDeadupForce = 2000;
  float attackRandomRangeX = 1, attackRandomRangeY = 1;  // scatter of a throw, m
  float dropHorizontalForce = 100, dropUpForce = 0.1f;

  // Shell cases leave sideways, upward and backward by this much
  float x = 1, y = 1, z = 1;
  bool isRandom = true;
  int bulletSpeed = 30;  // of tracers, in debug mode only

  // Grenades
  float groundY = 0;
  int grenadeThrowAngle = 10;  // degrees above the aim
  int grenadeThrowSize = 3;    // scale in flight

 private:
  void OnCreated() override;
};

}  // namespace tolvane
