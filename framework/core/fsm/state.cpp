/*
 * Runs a state's hooks and passes each step on to its transitions, which hear of it only after the
 * state's own hook has run.
 */
#include "framework/core/fsm/state.h"

#include "framework/core/fsm/transition.h"

namespace vantrobe {

void State::Enter() {
  if (is_active_) return;
  is_active_ = true;
  OnEnter();
  TellTransitions(&Transition::OnStateEnter);
}

void State::Exit() {
  if (!is_active_) return;
  // Cleared before the hooks, so when OnExit or a FinishTransition calls Goto, the nested Exit on
  // this state returns at once.
  is_active_ = false;
  OnExit();
  TellTransitions(&Transition::OnStateExit);
}

void State::Tick(float dt) {
  if (!is_active_) return;
  OnTick(dt);
  TellTransitions(&Transition::Tick);
}

// Transitions are walked by index, since one of them may add another.
void State::OnEvent(std::string_view ev) {
  for (size_t i = 0; i < trans_.size(); ++i) trans_[i]->OnEvent(ev);
}

void State::TellTransitions(void (Transition::*hook)()) {
  for (size_t i = 0; i < trans_.size(); ++i) (*trans_[i].*hook)();
}

void InnerState::OnEnter() {
  if (on_enter_) on_enter_();
}

void InnerState::OnTick(float) {
  if (on_tick_) on_tick_();
}

void InnerState::OnExit() {
  if (on_exit_) on_exit_();
}

}  // namespace vantrobe
