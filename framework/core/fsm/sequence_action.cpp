/*
 * Takes each step through enter, tick and exit, the first call doing all three if the step
 * finishes at once.
 */
#include "framework/core/fsm/sequence_action.h"

namespace vantrobe {

bool BaseAction::Tick(float dt) {
  if (is_over_) return true;
  if (!is_enter_) {
    is_enter_ = true;
    OnEnter();
  }
  is_over_ = OnTick(dt);
  if (is_over_) OnExit();
  return is_over_;
}

float SequenceAction::progress() const {
  // Testing for done first gives an empty sequence 1 instead of a division by zero; one finished
  // step of four gives 0.25.
  return is_done() ? 1 : static_cast<float>(running_index_) / static_cast<float>(actions_.size());
}

bool SequenceAction::Tick(float dt) {
  if (!is_done() && actions_[running_index_]->Tick(dt)) ++running_index_;
  return is_done();
}

}  // namespace vantrobe
