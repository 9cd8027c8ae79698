/*
 * Fires one shell for a shot: it takes a grenade from a pool, places it at the gun's shell point,
 * gives it blast and damage, and launches it at the target that the grenade system finds. While
 * super bullets are loaded, the reach is fixed and the explosion gets a different flag.
 */
#include "game/player/talents/grenade_mode_action.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/core/text/format_text.h"
#include "framework/presentation/model/attach_point_map.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"
#include "game/player/secondary/grenade_system.h"
#include "game/player/talents/blast_params.h"
#include "game/player/talents/super_bullet_action.h"

namespace tolvane {
namespace {

constexpr int kKeptShells = 10;
constexpr int kDamageFactor = 3;
constexpr float kDefaultShellRadius = 5;
constexpr size_t kReachBand = 2;  // the fall-off band whose end is as far as a shell flies
constexpr float kSuperBulletReach = 1000;

}  // namespace

void GrenadeModeAction::SetParams(const ParamMap& paramMap) {
  blast_ = ReadBlast(paramMap, kDefaultShellRadius);
  ReadActiveEffect(paramMap);
}

void GrenadeModeAction::OnGrenadeShoot() {
  const float reach = Reach();
  Log::Message(FormatText("现在射程为：{0}", reach));

  // All guns share this pool. It is made at the first shot and never deleted, so no destructor
  // runs for it at program exit.
  static auto& pool = *new ObjectPool<Grenade>(kKeptShells);
  const NodeRef port = gun_.model()->Need<AttachPointMap>()->Get("ShellPoint");
  const std::shared_ptr<Grenade> shell = Grenade::Take(pool, GlobalConfig::GRENADE_BULLET_MODEL, port);
  shell->SetExplodeInfo(blast_, !gun_.superBulletAction().isActivate());
  // The damage is a flat amount, three times the gun's attack: 40 becomes 120.
  shell->damage = gun_.attributes.atk.value() * kDamageFactor;
  shell->isPercentDamage = false;

  const auto [target, angle] = Game::instance().role().grenadeSystem().GetThrowTargetPos(reach);
  shell->Launch(target, angle);
}

float GrenadeModeAction::Reach() const {
  // SuperBulletAction::OnShoot ends isActivate() with the last bullet, so if it ran before this,
  // that shot would get the ordinary reach.
  if (gun_.superBulletAction().isActivate()) return kSuperBulletReach;
  // Index 2 is the third band, so the table row needs at least three.
  return gun_.attributes.StretchDistance(gun_.levelConfig().GunScatterAttenuationDistance.at(kReachBand));
}

}  // namespace tolvane
