#pragma once

#include <functional>

#include "engine/math/math.h"
#include "framework/base.h"

namespace vantrobe {

// Reports once that a node has stayed within `stopDistance` for `checkInterval` seconds of game time.
// Its owner ticks it once a frame.
class StopChecker {
 public:
  void StartCheck(NodeRef obj, float stopdistance, float interval);
  // Ends the watch without the callback.
  void StopCheck();
  void Tick();
  bool isStoped() const { return is_stoped_; }

  float checkInterval = 0, stopDistance = 0;
  std::function<void()> onStop;

 private:
  void NoteMove();

  NodeRef target_obj_;
  bool is_stoped_ = true;
  Vec3 last_move_pos_;
  float last_move_time_ = 0;
};

}  // namespace vantrobe
