#pragma once

#include "tools/playtest/bot/aiming_thumb.h"

namespace playtest {

class Session;

// Turns the running battle into the worst case: a crowd that never thins, a third of it tumbling, under
// the gatling's fire.
class HeavyBattle {
 public:
  HeavyBattle(Session& session, int monsters);
  ~HeavyBattle() { thumb_.Lift(); }

  // Throws Failure in any frame that is lighter than that.
  void Play(int frames);

 private:
  void CentreThumb();
  void Muster();
  void KeepTumbling();
  void CheckLoad() const;

  Session& session_;
  const int monsters_;
  AimingThumb thumb_;
  std::size_t turn_ = 0;
  bool is_warm_ = false;
};

}  // namespace playtest
