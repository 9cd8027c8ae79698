#pragma once

#include "framework/core/time/cd.h"
#include "game/monsters/states/monster_state.h"

namespace tolvane {

class Necronator;

// A boss plays its summon clip, once an attack interval and only while the level has room. The brood
// mother stays here for good; any other boss walks on after one summon.
class MonsterSummon : public MonsterState {
 public:
  static constexpr std::string_view STATE_ID = "summon";
  // Also sets up the boss's Necronator.
  explicit MonsterSummon(Monster& monster);

  // Throws the projectile now; the clip does this at its "OnStartSummon".
  void OnStartSummon();

 private:
  void OnEnter() override;
  void OnTick(float dt) override;
  void OnExit() override;
  void OnAnimEvent(std::string_view ev) override;

  Handle<Necronator> necronator_;
  CD summon_cd_;
  float first_attack_ = 1;  // seconds before the next summon begins; 0 after the first
};

}  // namespace tolvane
