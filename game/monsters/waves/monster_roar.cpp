/*
 * Plays a random roar at random intervals until the level's dead count equals its configured
 * total. Tick draws the next delay before it rolls the chance, so a failed roll is followed by a
 * whole new delay. RandomRoarAudio can also be called from outside and leaves the countdown as it
 * is.
 */
#include "game/monsters/waves/monster_roar.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/config/global_config.h"
#include "game/core/config/rows/level_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster_manager.h"

namespace tolvane {

void MonsterRoar::Init() {
  roar_min_time_ = static_cast<float>(GlobalConfig::RANDOM_TIME.at(0));
  roar_max_time_ = static_cast<float>(GlobalConfig::RANDOM_TIME.at(1));
  probability_ = GlobalConfig::RANDOM_COUNT;
  roar_audio_list_ = GlobalConfig::SOUND_ID;
  DrawDelay();
  isRoar = true;
}

void MonsterRoar::Tick() {
  if (!isRoar) return;
  cd_time_ -= Time::Delta();
  if (cd_time_ <= 0) {
    DrawDelay();
    // The roll is below `probability_` to pass, so a chance of 0 makes no roar here.
    if (IsPlay()) RandomRoarAudio();
  }
  const Level& level = Game::instance().cur_level();
  if (level.monster_manager().deadCount() == level.config->TotalMonsterCount) isRoar = false;
}

void MonsterRoar::DrawDelay() { cd_time_ = Random::Range(roar_min_time_, roar_max_time_); }

bool MonsterRoar::IsPlay() const { return Random::Range(0, 100) < probability_; }

void MonsterRoar::RandomRoarAudio() {
  if (roar_audio_list_.empty()) return;
  AudioSystem::instance().PlayAudio(
      roar_audio_list_[Random::Range(0, static_cast<int>(roar_audio_list_.size()))]);
}

}  // namespace tolvane
