/*
 * Keeps one DynamicConfig in a file-level handle and works out launch forces and tracer speed from
 * its fields. OnCreated fills the handle that instance() returns, so it must run before callers
 * use the settings. The getters read the fields at each call, so a changed field counts from the
 * next one.
 */
#include "game/core/config/dynamic_config.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/define_component.h"

namespace tolvane {
namespace {

constexpr int kShippedBulletSpeed = 30;

Handle<DynamicConfig> registered;

}  // namespace

DEFINE_COMPONENT(DynamicConfig, Component, isDeleteAll, isDebugAD, isDebugAnalyticsKey, isDebugMode,
                 isShowBattleArgs, isShowGuide, isConfigEncrypt, isPauseAD, isGrowthModeAD, isShowAnimRange,
                 isShowAimPos, aimMoveRateX, aimMoveRateY, cameraFollowRate, monsterStopSpeed,
                 monsterDeadDownSpeed, monsterDeadDownTime, monsterMaxDeadingTime, minDeadUpForce,
                 maxDeadupForce, attackRandomRangeX, attackRandomRangeY, dropHorizontalForce, dropUpForce, x,
                 y, z, isRandom, bulletSpeed, groundY, grenadeThrowAngle, grenadeThrowSize);

Handle<DynamicConfig> DynamicConfig::instance() { return registered; }

void DynamicConfig::OnCreated() {
  if (registered) {
    // The newcomer stays unregistered, so callers keep getting the earlier component.
    Log::Error("DynamicConfig should be single!");
    return;
  }
  registered = this;
}

int DynamicConfig::GetRandomDeadUpForce() const { return Random::Range(minDeadUpForce, maxDeadupForce); }

Vec3 DynamicConfig::GetRandomShellUpForce() const {
  // With x, y and z at 1, this gives (1, 1, -1); the random branch spans -1 to 1, 0 to 1 and -1 to
  // 0.
  if (!isRandom) return {x, y, -z};
  return {Random::Range(-x, x), Random::Range(0.0f, y), Random::Range(-z, 0.0f)};
}

int DynamicConfig::GetBulletSpeed() const { return isDebugMode ? bulletSpeed : kShippedBulletSpeed; }

}  // namespace tolvane
