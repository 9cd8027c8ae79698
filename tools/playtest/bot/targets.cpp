/*
 * Reads the monster list of the current level, and the colliders around the world's origin, into
 * plain Target values whose positions are copies from the moment of the call. FindTargets takes
 * what IsWorthShooting accepts and adds loose objects, while FindMonsters leaves out barrels and
 * also lists the middle of each part. Both go through Describe, which picks the aim points and the
 * urgency. The lists come unsorted, so a caller has to compare the urgencies itself.
 */
#include "tools/playtest/bot/targets.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/core/layers.h"
#include "game/core/objects/scene_object_view.h"
#include "game/monsters/monster.h"
#include "game/monsters/throw_object.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"
#include "game/player/talents/grenade_mode_action.h"

namespace playtest {
namespace {

// Added to a target's z.
constexpr float kThrowerUrgency = 14;  // it hurts from where it stands
constexpr float kBomberUrgency = 5;
constexpr float kBarrelUrgency = 6;
constexpr float kMissileUrgency = 4;
constexpr float kPickupUrgency = -6;
constexpr float kBossUrgency = -8;  // its young come first

constexpr int kCrowdWorthABarrel = 2;
constexpr float kFieldRadius = 60;

// A thrower at z 10 scores 24, and so goes before a plain monster at z 20 but after one at z 25.
float ExtraUrgency(EnumMonsterAIType kind) {
  using enum EnumMonsterAIType;
  switch (kind) {
    case RANGE_MONSTER:
    case RANGE_BOMB:
      return kThrowerUrgency;
    case BOMB_MONSTER:
    case FLY_BOMB:
      return kBomberUrgency;
    case BOMB:
      return kBarrelUrgency;
    case SCORPION_KING:
      return kBossUrgency;
    default:
      return 0;
  }
}

Vec3 MiddleOf(const Collider& collider) { return collider.node().ToWorld(collider.center); }

// A monster whose IsExist is false is refused, unless it is a BOMB with at least two counted
// monsters in its BombRange. CountMonstersNear skips such a barrel itself, so the two are others.
bool IsWorthShooting(const Monster& monster) {
  if (!monster.isAlive() || monster.isDestroyed() || monster.IsDiggingOut()) return false;
  if (monster.config().IsExist) return true;
  return monster.CheckMonsterType(EnumMonsterAIType::BOMB) &&
         CountMonstersNear(monster.position(), monster.config().BombRange) >= kCrowdWorthABarrel;
}

// Needs a view with at least one body part, since back() and front() of an empty list are
// undefined.
Target Describe(const Monster& monster) {
  const BodyPartDefine& parts = *monster.view()->body_parts;
  Target target{.node = monster.obj(), .body = MiddleOf(*parts.bodyParts.back()), .isMonster = true};
  if (monster.IsSummonerBoss()) target.body = MiddleOf(*parts.bodyParts.front());
  // Equal defence values leave weakSpot empty, and then the body is the only point to aim at.
  if (!parts.headParts.empty() && monster.config().HeadDef > monster.config().BodyDef) {
    target.weakSpot = MiddleOf(*parts.headParts.front());
  }
  target.urgency = target.body.z + ExtraUrgency(monster.config().AIType);
  return target;
}

void AddLooseObjects(std::vector<Target>& targets) {
  for (const auto& collider :
       Physics::Overlapping({}, kFieldRadius, LayerMask::Only(Layers::dropItemLayer()))) {
    const auto view = collider->node().Get<SceneObjectView>();
    if (!view) continue;
    const Vec3 middle = MiddleOf(*collider);
    // A thrown object that is dead or does no damage still goes on to the pickup test. Both kinds
    // keep isMonster at its default, false.
    if (const auto missile = view->throwObj.lock(); missile && missile->isAlive() && missile->damage > 0) {
      targets.push_back({&collider->node(), middle, {}, middle.z + kMissileUrgency});
    } else if (view->objectType == EnumSceneObjectType::SECONDWEAPONS) {
      targets.push_back({&collider->node(), middle, {}, middle.z + kPickupUrgency});
    }
  }
}

}  // namespace

// Unlike the two finders it takes no notice of isDestroyed or IsDiggingOut. A monster at exactly
// `radius` counts.
int CountMonstersNear(const Vec3& point, float radius) {
  return static_cast<int>(
      std::ranges::count_if(Game::instance().cur_level().Monsters(), [&](const auto& monster) {
        return monster->isAlive() && monster->config().IsExist &&
               glm::distance(monster->position(), point) <= radius;
      }));
}

std::vector<Target> FindMonsters() {
  std::vector<Target> targets;
  for (const auto& monster : Game::instance().cur_level().Monsters()) {
    if (!monster->isAlive() || monster->isDestroyed() || monster->IsDiggingOut() ||
        !monster->config().IsExist)
      continue;
    // The reference holds for the whole pass because only target.parts grows below, not the vector
    // that it points into.
    Target& target = targets.emplace_back(Describe(*monster));
    const BodyPartDefine& parts = *monster->view()->body_parts;
    for (const auto* list : {&parts.headParts, &parts.bodyParts, &parts.handParts, &parts.footParts}) {
      for (const Handle<Collider>& part : *list) target.parts.push_back(MiddleOf(*part));
    }
  }
  return targets;
}

std::vector<Target> FindTargets() {
  std::vector<Target> targets;
  for (const auto& monster : Game::instance().cur_level().Monsters()) {
    if (IsWorthShooting(*monster)) targets.push_back(Describe(*monster));
  }
  // Exploding shells fly through missiles and pickups.
  if (!Game::instance().role().activeGun()->grenadeModeAction().enable()) AddLooseObjects(targets);
  return targets;
}

}  // namespace playtest
