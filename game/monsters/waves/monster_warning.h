#pragma once

#include <functional>

#include "framework/core/singleton.h"
#include "game/base.h"
#include "game/core/config/rows/monster_wave_config.h"

namespace tolvane {

// The gate before a wave: the talent trial on its level, then the wave's banner if it has one.
class MonsterWarning : public Singleton<MonsterWarning> {
 public:
  // `Wave` counts from 0.
  void CheckWarning(EnumWarningType Type, int Wave);

  // Starts the announced wave; the banner calls it when it has finished. Harmless at any other time.
  std::function<void()> OnComplete = [] {};
  EnumWarningType WarningType{};  // for the banner to show
};

}  // namespace tolvane
