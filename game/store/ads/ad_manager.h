#pragma once

#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

// Paces the interstitials: one is due after so many battles, or after so much play time with a battle
// since the last look. Nothing is saved, so each run starts afresh.
class ADManager : public Singleton<ADManager> {
 public:
  // When a battle starts.
  void Check();
  // When the home screen opens: shows one ad at most.
  void TryShow();
  void Tick();

 private:
  void Settle(bool byTime);

  bool is_timer_ = false;  // play time is being counted
  bool is_ready_ = false;  // a battle has started since the last TryShow
  float cd_time_ = 0;      // seconds of game time
  int cd_count_ = 0;       // battles
};

}  // namespace tolvane
