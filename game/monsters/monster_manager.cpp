/*
 * Keeps the list of a level's monsters, ticks them, and turns deaths and removals into counters,
 * events and two callbacks. Death and removal are separate steps: OnMonsterDead counts the kill
 * while the body stays listed, and OnMonsterDestroy later takes it off the list. Removals asked
 * for while Tick walks the list wait in del_buffer and are applied after the walk.
 */
#include "game/monsters/monster_manager.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/navigation/nav_agent.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/platform/platform.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/audio_id.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/flow/level.h"
#include "game/core/objects/effect_manager.h"
#include "game/monsters/monster.h"

namespace tolvane {
namespace {

constexpr float kHeadBelowTop = 0.5f;
constexpr float kHeadHeightWithoutAgent = 1;
constexpr float kHeadShotEffectLife = 5;

}  // namespace

MonsterManager::MonsterManager(Level& level) : level_(level), max_monster_(GlobalConfig::LEVEL_CALL_LIMIT) {}

std::shared_ptr<Monster> MonsterManager::CreateMonster(int monsterid, const Vec3& position, const Vec3& dir,
                                                       NodeRef parent, bool isSummon) {
  const auto monster = std::make_shared<Monster>(*this);
  // The id is used up even when Create fails. A failed monster never enters the list, so it is
  // released on return.
  if (!monster->Create(next_monster_id_++, monsterid, position, dir, level_, parent)) return nullptr;
  monsters_.push_back(monster);
  if (isSummon) {
    ++summon_count_;
    SEventSystem::Instance().Publish(EventID::ON_MONSTER_SUMMON);
  }
  return monster;
}

void MonsterManager::Tick() {
  // By index: a tick may add monsters, or clear the level.
  is_in_tick_ = true;
  // The size is read again on each pass, so a monster added during the walk is ticked in the same
  // frame. The lambda holds its own reference, which keeps the monster alive if its tick clears
  // the list.
  for (size_t i = 0; i < monsters_.size(); ++i)
    Guard("monster", [monster = monsters_[i]] { monster->Tick(); });
  is_in_tick_ = false;

  if (del_buffer.empty()) return;
  // The callback comes after the whole batch is erased, so it runs once and sees the final list.
  for (const auto& monster : std::exchange(del_buffer, {})) std::erase(monsters_, monster);
  if (onMonsterDestroy) onMonsterDestroy();
}

void MonsterManager::OnMonsterDestroy(Monster& monster) {
  // Erasing here would shift the list under Tick's index: with i at 2, removing entry 1 moves
  // entry 3 to place 2, and it would miss its tick.
  if (is_in_tick_) return del_buffer.push_back(monster.shared_from_this());
  std::erase(monsters_, monster.shared_from_this());
  if (onMonsterDestroy) onMonsterDestroy();
}

void MonsterManager::OnMonsterDead(Monster& monster, EnumBodyPartType part) {
  if (!monster.config().IsExist) return;
  // This callback still reads the old deadCount(); listeners of the event below read the new one.
  if (onMonsterDead) onMonsterDead();
  ++dead_count_;
  if (part == EnumBodyPartType::HEAD) {
    ++head_shot_count_;
    CelebrateHeadShot(monster);
  }
  SEventSystem::Instance().Publish(EventID::ON_MONSTER_DEAD);
}

void MonsterManager::CelebrateHeadShot(const Monster& monster) {
  Platform::instance().Vibrate();
  const auto agent = monster.navAgent();
  // An agent 2 high puts the effect 1.5 above the monster's position.
  const float height = agent ? agent->height - kHeadBelowTop : kHeadHeightWithoutAgent;
  EffectManager::instance().PlayEffect("Effects", "Hit_effect", monster.position() + kUp * height, kForward,
                                       {}, kHeadShotEffectLife, 1);
  AudioSystem::instance().PlayAudio(AudioID::SOUND_HEADSHOT01);
}

void MonsterManager::ReviveExplodeMonster(const Vec3& explosionPos, int damage) {
  // Walks a copy, newest first, because the damage may change the list.
  for (const auto& monster : std::vector(monsters_.rbegin(), monsters_.rend())) {
    if (!level_.IsInReviveExplosionRange(*monster)) continue;
    monster->OnExplosion(explosionPos, GlobalConfig::REVIVE_EXPLOSION_FORCE,
                         GlobalConfig::REVIVE_EXPLOSION_RADIUS, damage, /*is_revive=*/true,
                         /*isPercentDamage=*/true, /*isGrenadeBullet=*/false);
  }
}

int MonsterManager::GetAliveMonsterCount() const {
  return static_cast<int>(std::ranges::count_if(
      monsters_, [](const auto& monster) { return monster->isAlive() && monster->config().IsExist; }));
}

// Spawning has its own limit, apart from the one that allowSummon() tests.
bool MonsterManager::IsPauseCreate() const {
  return GetAliveMonsterCount() >= GlobalConfig::LEVEL_BRUSH_LIMIT;
}

bool MonsterManager::IsAllMonsterDead() const {
  // A body still listed keeps this false; an empty list makes it true.
  return std::ranges::none_of(monsters_, [](const auto& monster) { return monster->config().IsExist; });
}

void MonsterManager::Reset() {
  DestroyAll();
  summon_count_ = dead_count_ = head_shot_count_ = 0;
}

void MonsterManager::KillAllMonsters() {
  DestroyAll();
  // Set rather than added to, so earlier kills are not counted twice.
  dead_count_ = level_.config->TotalMonsterCount;
}

void MonsterManager::DestroyAll() {
  del_buffer.clear();
  // The list is emptied before the first Destroy, so a Tick in progress finds no old entries left
  // to walk.
  for (const auto& monster : std::exchange(monsters_, {})) monster->Destroy();
}

}  // namespace tolvane
