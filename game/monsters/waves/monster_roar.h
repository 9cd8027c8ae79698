#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "game/base.h"
#include "game/core/audio_id.h"

namespace tolvane {

// The roars heard now and then during a battle. The HUD starts and ticks it.
class MonsterRoar : public Singleton<MonsterRoar> {
 public:
  void Init();
  void Tick();
  void RandomRoarAudio();
  // One roll of the chance to roar.
  bool IsPlay() const;

  bool isRoar = false;

 private:
  void DrawDelay();

  float cd_time_ = 0;    // seconds to the next roll
  int probability_ = 0;  // percent
  std::vector<int> roar_audio_list_{AudioID::SOUND_MONSTERHOWL01, AudioID::SOUND_MONSTERHOWL02,
                                    AudioID::SOUND_MONSTERHOWL03};
  float roar_min_time_ = 0, roar_max_time_ = 0;
};

}  // namespace tolvane
