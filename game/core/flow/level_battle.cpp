// The battle in a level.

#include <algorithm>

#include "engine/core/random.h"
#include "engine/motion/timer.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "framework/core/platform/platform.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/util/utils.h"
#include "framework/presentation/screen/fps_drawer.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/core/layers.h"
#include "game/core/objects/effect_manager.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/growth/widgets/trial_talent_panel.h"
#include "game/monsters/body/monster_view.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/waves/monster_spawner.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/screens/battle/warning_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {
namespace {

constexpr float kReviveEffectSeconds = 2;

// Each one once, however many of its colliders reach into the sphere.
std::vector<std::shared_ptr<Monster>> MonstersInSphere(const Vec3& center, float radius) {
  // The list owns shared pointers, so a monster that dies and leaves the manager during a blast is
  // still a valid object for the loop in Explode.
  std::vector<std::shared_ptr<Monster>> monsters;
  for (const Handle<Collider>& collider :
       Physics::Overlapping(center, radius, Layers::monsterLayersWithoutDropItem())) {
    const Handle<MonsterView> view = collider->node().GetInParents<MonsterView>();
    // A monster with three colliders in the sphere turns up three times here and is kept once.
    // Without this search it would take the blast's damage three times.
    if (view && view->monster && std::find(monsters.begin(), monsters.end(), view->monster) == monsters.end())
      monsters.push_back(view->monster);
  }
  return monsters;
}

}  // namespace

const std::vector<std::shared_ptr<Monster>>& Level::Monsters() const { return monster_mgr_->monsters(); }

int Level::OnWaveNum() const {
  if (!config) return 0;
  const std::vector<int>& waves = config->MonsterWaveIDs;
  // Counts from the back, so the distance to `rend` is already the place from 1. With waves {5, 7,
  // 9} and WaveID 7 the result is 2. An id that is not in the list leaves the search at `rend`,
  // which gives 0; an id listed twice gives its later place.
  return static_cast<int>(waves.rend() - std::find(waves.rbegin(), waves.rend(), spawner_->WaveID));
}

// Needs the anchors of a loaded scene. The level keeps a plain pointer to the role, which Restart,
// StartPlay and OnMonsterDestroy use later, so the role must outlive that use.
void Level::RoleEnter(Role& role) {
  role_ = &role;
  role.EnterLevel(role_enter_pos_->Position(), role_enter_pos_->Forward());
}

// RoleEnter must have come first, as `role_` is used without a check.
void Level::StartPlay() {
  spawner_->Start();
  role_->OnStartPlay();
  curCoinNum = otherCoinNum = headShotCoinNum = 0;
  battleTime = usePGTime = useARTime = useSGTime = 0;
  curSecNum = config->SecondaryWeaponCount;
  // Goes back to 0 together with the coins, because coinsUnpaid subtracts it: with 80 left from an
  // earlier battle, 100 new coins would pay only 20.
  paidCoinNum = 0;
  isSettled = false;
  if (const Handle<FpsDrawer> overlay = FpsDrawer::instance()) overlay->Reset();
}

void Level::Tick() {
  spawner_->Tick();
  monster_mgr_->Tick();
  EffectManager::instance().Tick();
  GunSystem::instance().Tick();
}

void Level::OnRoleRevive() {
  monster_mgr_->ReviveExplodeMonster(revive_explosion_pos_, config->ReviveExplosionDamage);
  // The timer holds its own reference to the node, not `this`. The level is reused for other
  // scenes, and by then the member may name another effect.
  const NodeRef effect = revive_explosion_effect_;
  effect->SetActive(true);
  Timer::After(kReviveEffectSeconds, [effect] { effect->SetActive(false); }).OwnedBy(effect);
}

void Level::OnMonsterDestroy() {
  // Each destroyed monster leads here, but the battle ends only when the spawner has nothing more
  // to send and no monster is left alive. A gap between two waves therefore does not end it.
  if (!role_ || !spawner_->IsDone() || !monster_mgr_->IsAllMonsterDead()) return;
  role_->EnableFire(false);
  GunSystem::instance().TakeOutLastGun();
  if (!isBranchLevel()) Game::instance().LevelOver();
}

// Deaths beyond the configured total, for instance of summoned monsters, still win: with a total
// of 30, both 30 and 33 pass, and 29 does not.
void Level::CheckLevelStatus() { SetVerdict(monster_mgr_->deadCount() >= config->TotalMonsterCount); }

void Level::SetVerdict(bool won) {
  isSuccess = won;
  isPass = isSuccess || config->LevelType == EnumLevelType::RewardLevel ||
           config->LevelType == EnumLevelType::SuperLevel;
}

// Differs from Clear in two steps: the manager kills its monsters instead of being reset, and
// unused assets stay loaded.
void Level::KillAllMonster() {
  UISystem::warningui().Cancel();
  UISystem::messageui().trialTalentPanel().Cancel();
  spawner_->Reset();
  monster_mgr_->KillAllMonsters();
  SceneObjectManager::instance().Clear();
  EffectManager::instance().Clear();
}

void Level::Clear() {
  UISystem::warningui().Cancel();
  UISystem::messageui().trialTalentPanel().Cancel();
  spawner_->Reset();
  monster_mgr_->Reset();
  SceneObjectManager::instance().Clear();
  EffectManager::instance().Clear();
  // Comes last, since assets count as unused only after the monsters, objects and effects that
  // hold them are gone.
  ResourceManager::instance().UnloadUnusedAsset();
}

// Puts the same role back at the entrance, so a RoleEnter must have come before. The tallies keep
// their old values until StartPlay.
void Level::Restart() {
  Clear();
  RoleEnter(*role_);
}

void Level::Explode(Vec3 pos, float force, float radius, int damage, bool isPercentDamage,
                    bool isGrenadeBullet) {
  Platform::instance().Vibrate();
  for (const std::shared_ptr<Monster>& monster : MonstersInSphere(pos, radius)) {
    // An earlier hit may have killed it, or ended the level.
    if (!monster->isAlive() || monster->isDestroyed()) continue;
    monster->OnExplosion(pos, force, radius, damage, false, isPercentDamage, isGrenadeBullet);
  }
  SceneObjectManager::instance().OnExplosion(pos, radius);
}

Vec3 Level::GetMonsterDesirePos(const Vec3& pos) const {
  const float scatter = GlobalConfig::MOVE_TARGET_POS_RANGE;
  // The scatter is added after the clamp, so a target can lie a little beyond an end. With ends at
  // -4 and 4 and a scatter of 1, a monster at x 6 is clamped to 4 and heads for a point between 3
  // and 5.
  const float x = Utils::Clamp(pos.x, monster_target_pos_min_.x, monster_target_pos_max_.x) +
                  Random::Range(-scatter, scatter);
  return {x, monster_target_pos_min_.y, monster_target_pos_min_.z};
}

bool Level::IsInAttackRange(const Monster& monster) const {
  const float x = monster.position().x;
  // Negative between the ends, otherwise the distance past the nearer one. With ends at -4 and 4,
  // x 1 gives -3 and x 6 gives 2. The limit below includes the scatter of GetMonsterDesirePos, so
  // a monster sent past an end can still attack.
  const float beside = std::max(monster_target_pos_min_.x - x, x - monster_target_pos_max_.x);
  return DistanceToFront(monster) <= GlobalConfig::MONSTER_ATTACK_RANGE &&
         beside <= GlobalConfig::MOVE_TARGET_POS_RANGE + GlobalConfig::STOP_MIN_DISTANCE;
}

bool Level::IsInReviveExplosionRange(const Monster& monster) const {
  return DistanceToFront(monster) <= GlobalConfig::REVIVE_EXPLOSION_EFFECT_RANGE;
}

float Level::DistanceToFront(const Monster& monster) const {
  // One end's z stands for the whole line. The absolute value makes 2 units behind the line count
  // like 2 units in front of it.
  return std::abs(monster.position().z - monster_target_pos_min_.z);
}

}  // namespace tolvane
