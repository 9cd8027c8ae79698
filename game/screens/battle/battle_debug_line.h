#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace engine {
class Text;
}

namespace tolvane {

// With DynamicConfig::isShowBattleArgs: the living monsters, and the shots of the running burst.
class BattleDebugLine {
 public:
  explicit BattleDebugLine(Handle<Text> text) : test_monster_num_(text) {}

  void OnFire();
  void Tick();

 private:
  Handle<Text> test_monster_num_;
  int fire_num_ = 0;
  float fire_cd_ = 0;  // seconds without a shot until the count starts over
};

}  // namespace tolvane
