/*
 * Moves a level through its waves in a loop of callbacks. WaveWarning announces the wave at
 * `next_wave_index_`, the answer from MonsterWarning reaches TryActiveNextWave, which starts it
 * and advances the index, and a death or a timer leads back to WaveWarning. `is_announced_` lets
 * one announcement start one wave, and `is_last_wave_` stops further announcements. Init must come
 * before Start, since the loop reads the level's row.
 */
#include "game/monsters/waves/monster_spawner.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "framework/core/log/log_system.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/daily/guide/guide_system.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/waves/monster_roar.h"
#include "game/monsters/waves/monster_warning.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {
namespace {

constexpr int kLastLevelWithHints = 6;

}  // namespace

MonsterSpawner::MonsterSpawner(MonsterManager& mgr) : mgr_(mgr) {
  mgr.onMonsterDead = [this] { OnMonsterDead(); };
}

// The timer's callback holds `this`, so it must not outlive the spawner.
MonsterSpawner::~MonsterSpawner() { next_wave_timer_.Cancel(); }

void MonsterSpawner::Init(const LevelConfig& conf, std::map<int, NodeRef> pos_dict) {
  level_config_ = &conf;
  pos_dict_ = std::move(pos_dict);
  is_last_wave_ = is_end_checked_ = false;
  MonsterWarning::instance().OnComplete = [this] { TryActiveNextWave(); };
}

void MonsterSpawner::SpawnMonsters(const std::vector<int>& borns) {
  if (borns == std::vector{0}) return;
  // These groups share the list with the regular waves, so their counted births weigh on the
  // threshold and IsDone waits for them too.
  MonsterWaver& wave = active_waves_.emplace_back();
  for (const int bornId : borns) wave.StartBorn(bornId, TargetMaker());
}

void MonsterSpawner::Start() { WaveWarning(); }

void MonsterSpawner::Tick() {
  // The newest first: at the population limit, it is the one that gets a place that has come free.
  std::for_each(active_waves_.rbegin(), active_waves_.rend(), [](MonsterWaver& wave) { wave.Tick(); });
  std::erase_if(active_waves_, [](const MonsterWaver& wave) { return wave.IsOver(); });

  // The last group may end after the last body has gone, and then no removal follows to end the level.
  if (is_end_checked_ || !IsDone() || !Game::instance().isBattle) return;
  // Set before the call, so that a Reset made from inside it would not be overwritten.
  is_end_checked_ = true;
  if (mgr_.onMonsterDestroy) mgr_.onMonsterDestroy();
}

void MonsterSpawner::Reset() {
  next_wave_timer_.Cancel();
  is_last_wave_ = is_announced_ = is_end_checked_ = false;
  next_wave_index_ = 0;
  // Until a wave sets its own threshold, deaths then announce nothing.
  to_next_wave_monster_count_ = GlobalConfig::UNSET_ID;
  active_waves_.clear();
}

bool MonsterSpawner::HasNextWave() const {
  return next_wave_index_ < std::ssize(level_config_->MonsterWaveIDs);
}

void MonsterSpawner::WaveWarning() {
  if (is_last_wave_ || is_announced_) return;
  // Ids without a row are passed over, and the index stops on the wave being announced.
  for (; HasNextWave(); ++next_wave_index_) {
    const auto* wave =
        ConfigManager::monster_wave_config.GetData(level_config_->MonsterWaveIDs[next_wave_index_]);
    if (!wave) continue;
    // Must be set before CheckWarning, which may call OnComplete at once; TryActiveNextWave would
    // otherwise turn the wave away.
    is_announced_ = true;
    return MonsterWarning::instance().CheckWarning(wave->WarningType, next_wave_index_);
  }
  is_last_wave_ = true;
}

void MonsterSpawner::TryActiveNextWave() {
  // Outside a battle the announcement stays pending, so a later OnComplete can still start the
  // wave.
  if (!is_announced_ || !Game::instance().isBattle) return;
  is_announced_ = false;
  MonsterRoar::instance().RandomRoarAudio();

  MonsterWaver wave;
  wave.Init(level_config_->MonsterWaveIDs[next_wave_index_++]);
  wave.Start(TargetMaker());
  // The birth callbacks hold the spawner and not the wave, so they still work in the copy.
  active_waves_.push_back(wave);
  WaveID = wave.MonsterWave();
  // Looks at ids, not rows: if the ids left have no row, this stays false until WaveWarning has
  // run through them.
  is_last_wave_ = !HasNextWave();
  to_next_wave_monster_count_ = wave.toNextWaveMonsterCount();
  GuideSystem::instance().CheckBattle();
  const int savedLevel = Archive::Instance().level;
  if (savedLevel <= kLastLevelWithHints) UISystem::battleui().SetDurationTxt(savedLevel, next_wave_index_);

  // The previous wave's timer may still be running if deaths brought this wave on; left alone, it
  // would announce another one too early. Without a time of its own, a wave waits for deaths.
  next_wave_timer_.Cancel();
  if (wave.toNextWaveTime() > 0)
    next_wave_timer_ = Timer::After(wave.toNextWaveTime(), [this] { WaveWarning(); });
}

MonsterBorner::OnTargetBorn MonsterSpawner::TargetMaker() {
  return [this](int type, int id, int posId) { OnCreateTarget(type, id, posId); };
}

void MonsterSpawner::OnMonsterDead() {
  if (IsMonsterCountToNextLevel()) WaveWarning();
}

// Unborn counted monsters are added to the living, so a wave that is still placing its groups does
// not pass for beaten. With a threshold of 3, 2 alive and 1 unborn are enough, while 2 and 2 are
// not.
bool MonsterSpawner::IsMonsterCountToNextLevel() const {
  if (is_last_wave_ || to_next_wave_monster_count_ == GlobalConfig::UNSET_ID) return false;
  int remaining = mgr_.GetAliveMonsterCount();
  for (const MonsterWaver& wave : active_waves_) remaining += wave.GetNotBornCount();
  const bool needsAllDead = to_next_wave_monster_count_ == GlobalConfig::REQUIRE_ALL_MONSTER_DEAD;
  return remaining <= (needsAllDead ? 0 : to_next_wave_monster_count_);
}

void MonsterSpawner::OnCreateTarget(int targetType, int targetId, int posId) {
  const auto point = pos_dict_.find(posId);
  if (point == pos_dict_.end()) return LogSystem::Error("not find monster spawn pos by id {0}", posId);
  const Vec3 position = point->second->Position(), facing = point->second->Forward();
  if (targetType != kMonsterTarget) {
    SceneObjectManager::instance().CreateSceneObject(targetId, position, facing);
  } else if (const auto monster = mgr_.CreateMonster(targetId, position, facing, {}, /*isSummon=*/false)) {
    monster->Born();
  }
}

}  // namespace tolvane
