// GunBase's shots: the rays, what they hit and what that costs it.
#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/core/layers.h"
#include "game/core/objects/drop_item.h"
#include "game/core/objects/effect_manager.h"
#include "game/core/objects/scene_object.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/core/objects/scene_object_view.h"
#include "game/monsters/body/monster_view.h"
#include "game/monsters/monster.h"
#include "game/monsters/throw_object.h"
#include "game/player/aim/aim_point.h"
#include "game/player/aim/aim_ranger.h"
#include "game/player/guns/bullet_object.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/small_boom.h"
#include "game/player/talents/chain_lightning_action.h"
#include "game/player/talents/change_gun_effect_action.h"
#include "game/player/talents/frozen_action.h"
#include "game/player/talents/grenade_mode_action.h"
#include "game/player/talents/super_bullet_action.h"
#include "game/player/talents/throw_gun_action.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {
namespace {

constexpr float kMaxDistance = 300;
constexpr float kHitEffectSeconds = 0.5f;
// However many pellets a shot has, no more rays than this are cast: each carries its share of them, so that
// the damage of a shot stays what its pellets deal. It is above what any gun of the shipped tables fires,
// where each ray is one pellet.
constexpr int kMaxRaysPerShot = 32;

Ray RayThrough(Vec2 screenPoint) { return Game::instance().mainCamera()->RayThrough(screenPoint); }

// The view refers to its objects weakly, so a hit on one that is already gone does nothing. Any
// type other than the two weapon kinds is treated as a drop item.
void HitSceneObject(const SceneObjectView& view) {
  if (view.objectType == EnumSceneObjectType::SECONDWEAPONS) {
    if (const auto pickup = view.sceneObj.lock()) pickup->OnHit();
  } else if (view.objectType == EnumSceneObjectType::THROW_WEAPON) {
    if (const auto thrown = view.throwObj.lock()) thrown->OnHit();
  } else if (const auto drop = view.item.lock()) {
    PlaySmallBoomAbove(view.node());
    drop->FlyToUI();
  }
}

void Launch(BulletObject& bullet, EnumSceneObjectType type, NodeRef gunModel, const Vec3& dir,
            const ABAsset& effect = {}) {
  bullet.Init(type, gunModel, effect);
  bullet.Drop(dir);
}

}  // namespace

bool GunBase::isAimedMonster() const {
  const auto hit = Physics::CastRay(RayThrough(aim_screen_pos_), kMaxDistance, Layers::monsterLayers());
  if (!hit) return false;
  // The layers of the ray include drop items. One of those counts as a target only with the
  // shootable tag, or for the gatling.
  return hit->node->layer != Layers::dropItemLayer() || hit->node->tag == GlobalConfig::SHOOTABLE_DROP_ITEM ||
         isGatlin();
}

void GunBase::FireBullets() {
  // Grenade mode replaces the whole shot: no rays are cast and no shell case is thrown.
  if (grenadeModeAction().enable()) return grenadeModeAction().OnGrenadeShoot();
  // The hit cap holds per shot, so the counts of the last one must go before the first ray.
  damaged_monsters_.clear();
  const int pellets = level_config_->GunBulletEachShoot;
  const int rays = std::min(pellets, kMaxRaysPerShot);
  // The remainder goes to the first rays. With 40 pellets there are 32 rays: the first 8 carry 2
  // and the other 24 carry 1, which makes 40 again. With 0 pellets the loop doesn't run, so
  // nothing is divided by zero.
  for (int ray = 0; ray < rays; ++ray) RaycastBullet(pellets / rays + (ray < pellets % rays ? 1 : 0));
  Launch(*SceneObjectManager::instance().GetOrCreateShellCase(), EnumSceneObjectType::SHELLCASE, obj_,
         DynamicConfig::instance()->GetRandomShellUpForce());
}

// Traces one ray through a random point of the spread. The ballistic at the end is launched only
// for a miss or for damage dealt; a ray that ends on a scene object, a dead monster or a monster
// at its cap returns before it.
void GunBase::RaycastBullet(int pellets) {
  const Ray ray = RayThrough(aim_ranger_->GetRandomPoint(aim_screen_pos_));
  if (const auto hit = Physics::CastRay(ray, kMaxDistance, Layers::monsterLayers())) {
    is_hit_monster_ = true;
    if (const auto object = hit->node->Get<SceneObjectView>()) return HitSceneObject(*object);
    const auto view = hit->node->GetInParents<MonsterView>();
    // Holding the shared pointer keeps the monster alive through DamageMonster, even if the kill
    // makes others let go of it.
    const std::shared_ptr<Monster> monster = view ? view->monster : nullptr;
    if (!monster || !monster->isAlive() || monster->isDestroyed()) return;
    const int hits = PelletsWithinPerFireMaxHit(*monster, pellets);
    if (hits == 0) return;
    DamageMonster(*monster, ray, *hit, hits);
  } else {
    OnMiss(ray);
  }
  Launch(*SceneObjectManager::instance().GetOrCreateBallistic(), EnumSceneObjectType::BALLISTIC, obj_,
         ray.direction, changeGunEffectAction().ballisticEffect());
}

// Only the gatling marks the scenery; other pellets pass through it.
void GunBase::OnMiss(const Ray& ray) {
  if (isGatlin()) {
    const auto hit = Physics::CastRay(ray, kMaxDistance, LayerMask::Named({"Scenes", "Ground"}));
    if (!hit) return;
    PlaySmallBoom(hit->point, hit->node->Forward(), kHitEffectSeconds);
  }
  is_hit_monster_ = false;
}

// Of a ray's pellets, those that the shot may still land on `monster`; they are counted as landed.
int GunBase::PelletsWithinPerFireMaxHit(const Monster& monster, int pellets) {
  // At least one pellet may land, even when the row says 0. With a cap of 3 and 2 already landed,
  // a ray of 2 pellets lands 1, and later rays of the shot land none. The first hit on a monster
  // finds a count of 0, since the map creates it.
  const int cap = std::max(level_config_->GunMaxHitEachMonster, 1);
  int& landed = damaged_monsters_[monster.ID()];
  const int within = std::clamp(cap - landed, 0, pellets);
  landed += within;
  return within;
}

// The pellets of one ray deal their damage together, with one push and one hit effect.
void GunBase::DamageMonster(Monster& monster, const Ray& ray, const RayHit& hit, int pellets) {
  // The height is masked out: an offset of (3, 5, 4) counts as distance 5, so shooting from above
  // costs no damage.
  const float distance = glm::length((hit.point - ray.origin) * Vec3(1, 0, 1));
  UISystem::mainui().aimPoint->GetDistanceTips(distance);
  const float rate = GetDistanceDamageRate(distance);

  // The gatling takes its attack from the battle's level, so its own atk stat has no effect on the
  // damage.
  int attack = isGatlin() ? Game::instance().cur_level().config->GatlingAtk : attributes.atk.value();
  if (frozenAction().enable() && monster.IsFrozen()) attack = frozenAction().GetFrozenDamage(attack);
  const Vec3 push = ray.direction * static_cast<float>(level_config_->Force) * rate;
  const Vec3 upForce = kUp * static_cast<float>(DynamicConfig::instance()->GetRandomDeadUpForce());
  // Rounded down for one pellet and only then multiplied, so that the damage doesn't depend on how
  // pellets share rays. Attack 15 at rate 0.5 gives 7, and 3 such pellets deal 21, not 22.
  const int pelletAttack = FloorToInt(rate * static_cast<float>(attack));
  monster.OnShoot(ray.direction, hit, SaturatingMul(pelletAttack, pellets), push, upForce,
                  attributes.headShootDamagePercentAdd.value());
  EffectManager::instance().PlayEffect(changeGunEffectAction().hitEffect(), hit.point, -ray.direction, {},
                                       kHitEffectSeconds);

  // Past this line the monster has died of this hit. Later rays of the shot skip dead monsters, so
  // a kill is counted once.
  if (monster.isAlive()) return frozenAction().OnShootMonster(monster);
  superBulletAction().OnKillCount();
  // Only kills by a head hit charge the throw and the chain lightning.
  if (!monster.isHeadShoot) return;
  throwGunAction().OnHeadShoot();
  chainLightningAction().OnHeadShoot(monster.shared_from_this());
}

float GunBase::GetDistanceDamageRate(float distance) const {
  const std::vector<int>& ends = level_config_->GunScatterAttenuationDistance;
  const std::vector<int>& rates = level_config_->GunScatterAttenuationAttack;
  if (superBulletAction().isActivate() || rates.empty()) return 1;

  // Takes the first band whose stretched end reaches the distance, so the ends must ascend. With
  // ends 10 and 20 and rates 100, 60 and 30, a distance of 15 without bonuses gets 60 and one of
  // 25 gets the last rate, 30. That last rate also serves when there are fewer rates than ends.
  const auto end =
      std::ranges::find_if(ends, [&](int at) { return attributes.StretchDistance(at) >= distance; });
  const auto band = static_cast<size_t>(end - ends.begin());
  const int rate = end != ends.end() && band < rates.size() ? rates[band] : rates.back();
  return static_cast<float>(rate) / GlobalConfig::PERCENT_DIVISOR;
}

}  // namespace tolvane
