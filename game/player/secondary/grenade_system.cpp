/*
 * Runs the grenade in hand from take-out to throw, paced by the role's animation. A press plays
 * the pull and a lift starts the throw; the clip's ThrowPoint event then launches the grenade, and
 * ThrowOver picks the next weapon. is_throwing_ is set from the lift until ThrowOver, and during
 * that time the role refuses to change weapons.
 */
#include "game/player/secondary/grenade_system.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/core/events/s_event_system.h"
#include "game/core/archive/archive.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/core/layers.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/player/secondary/grenade.h"

namespace tolvane {
namespace {

constexpr float kRayMaxDistance = 100;
constexpr int kKeptGrenades = 3;

// Drops the height, so that reach is measured along the ground.
Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

std::shared_ptr<Grenade> NewHandGrenade(NodeRef hand) {
  // Grenades keep a raw pointer to their pool, so it is allocated once and left alive for the
  // whole run.
  static auto& pool = *new ObjectPool<Grenade>(kKeptGrenades);
  const std::shared_ptr<Grenade> grenade = Grenade::Take(pool, GlobalConfig::GRENADE_MODEL, hand);
  grenade->damage = GlobalConfig::GRENADE_DAMAGE_PERCENT;
  grenade->SetExplodeInfo({.radius = GlobalConfig::GRENADE_EXPLORE_RADIUS,
                           .force = static_cast<float>(GlobalConfig::GRENADE_EXPLORE_FORCE),
                           .effect = GlobalConfig::GRENADE_EXPLORE_EFFECT},
                          false);
  return grenade;
}

}  // namespace

void GrenadeSystem::OnTakeOut() {
  is_take_in_hand_ = true;
  // A grenade that was put away unthrown is still here and is shown again; a new one is needed
  // after a throw.
  if (!grenade_in_hand_) {
    grenade_in_hand_ = NewHandGrenade(role_.GetGunAttachPoint(GlobalConfig::GRENADE_ATTACH_POINT));
  }
  grenade_in_hand_->Show();
  role_.SetGunAnimType(GlobalConfig::GRENADE_ANIM_TYPE);
  role_.PlayAnim(EnumRoleAnim::TAKE_OUT);
}

void GrenadeSystem::OnTakeBack() {
  is_take_in_hand_ = false;
  if (grenade_in_hand_) grenade_in_hand_->Hide();
}

void GrenadeSystem::OnTouchDown() {
  if (!is_enable_fire_) return;
  role_.PlayAnim(EnumRoleAnim::TRIGGER);
  SEventSystem::Instance().Publish(EventID::ON_PULL_GRENADE);
}

void GrenadeSystem::OnTouchUp() {
  if (!is_enable_fire_) return;
  is_throwing_ = true;
  role_.PlayAnim(EnumRoleAnim::THROW);
}

void GrenadeSystem::OnRoleAnimEvent(std::string_view name) {
  if (name == "ThrowPoint") {
    SEventSystem::Instance().Publish(EventID::ON_THROW_GRENADE);
    ThrowOut();
  } else if (name == "ThrowOver") {
    OnThrowOver();
  }
}

void GrenadeSystem::ThrowOut() {
  // The end of a battle lifts the finger too, and must not cost the grenade whose pin it had pulled.
  if (!grenade_in_hand_ || !Game::instance().isBattle) return;
  const auto [target, angle] = GetThrowTargetPos();
  // Emptying the hand makes the next OnTakeOut fetch a fresh grenade. The launched one no longer
  // needs this owner.
  std::exchange(grenade_in_hand_, nullptr)->Launch(target, angle);

  int& stock = Archive::Instance().grenade;
  stock = std::max(stock - 1, 0);
  SEventSystem::Instance().Publish(EventID::ON_GRENADE_CHANGE, -1);
  SEventSystem::Instance().Publish(EventID::ON_TASK_USE_SECONDARY);
}

void GrenadeSystem::OnThrowOver() {
  // Cleared first, because taking out a grenade or a gun is refused while a throw is running.
  is_throwing_ = false;
  if (Archive::Instance().grenade > 0) return role_.TakeOutGrenade();
  GunSystem::instance().TakeOutLastGun();
}

GrenadeSystem::Throw GrenadeSystem::GetThrowTargetPos(float range) const {
  const DynamicConfig& tuning = *DynamicConfig::instance();
  const Ray ray = Game::instance().mainCamera()->RayThrough(aim_screen_pos_);
  // A range of 0 stands for the configured maximum.
  const float reach = range == 0 ? GlobalConfig::GRENADE_MAX_DISTANCE : range;
  // Looking up raises the arc: with a base angle of 20, a direction.y of 0.5 adds 30 degrees and
  // gives 50. This relies on the ray direction having unit length.
  const float angle = static_cast<float>(tuning.grenadeThrowAngle) + glm::degrees(std::asin(ray.direction.y));

  const auto hit = Physics::CastRay(ray, kRayMaxDistance, Layers::grenadeHitLayers());
  // A hit beyond reach is dropped in favour of a point on the ground at full reach in the same
  // direction: with a reach of 20, aiming at a wall 25 away lands the grenade 20 away. A ray that
  // hits nothing ends there too.
  if (hit && glm::length(Flat(hit->point - role_.position())) <= reach) return {hit->point, angle};
  return {Flat(role_.position()) + Normalized(Flat(ray.direction)) * reach + kUp * tuning.groundY, angle};
}

}  // namespace tolvane
