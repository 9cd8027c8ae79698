#include "framework/presentation/motion/stop_checker.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace vantrobe {

void StopChecker::StartCheck(NodeRef obj, float stopdistance, float interval) {
  constexpr float kDefaultDistance = 0.1f;
  stopDistance = stopdistance > 0 ? stopdistance : kDefaultDistance;
  checkInterval = interval;
  target_obj_ = obj;
  is_stoped_ = false;
  NoteMove();
}

void StopChecker::NoteMove() {
  last_move_pos_ = target_obj_->Position();
  last_move_time_ = Time::Now();
}

void StopChecker::StopCheck() {
  is_stoped_ = true;
  target_obj_ = {};
}

void StopChecker::Tick() {
  if (is_stoped_) return;
  if (glm::distance(target_obj_->Position(), last_move_pos_) > stopDistance) return NoteMove();
  if (Time::Now() <= last_move_time_ + checkInterval) return;
  StopCheck();
  if (const auto callback = onStop) callback();
}

}  // namespace vantrobe
