/*
 * Keeps states by id and drives the current one, which receives ticks and events until Goto or
 * Stop exits it. Switching is immediate: a Goto made inside a hook runs to its end before the
 * outer call goes on.
 */
#include "framework/core/fsm/state_machine.h"

#include "engine/core/log.h"
#include "framework/base.h"
#include "framework/core/fsm/transition.h"

namespace vantrobe {

StateMachine::~StateMachine() {
  // States are shared and can outlive the machine, so their back pointers must not be left
  // dangling.
  for (const auto& [id, state] : state_dict_) state->fsm_ = nullptr;
}

void StateMachine::AddState(const std::shared_ptr<State>& state) {
  if (!state) return;
  // With a duplicate id, emplace keeps the first state, and the rejected one's fsm_ stays as it
  // was.
  if (!state_dict_.emplace(state->id(), state).second) {
    return Log::Error("add state failed, state already exist " + state->id());
  }
  state->fsm_ = this;
}

void StateMachine::RemoveState(std::string_view id) {
  const auto entry = state_dict_.find(id);
  if (entry == state_dict_.end()) return;
  entry->second->fsm_ = nullptr;
  state_dict_.erase(entry);
}

std::shared_ptr<State> StateMachine::GetState(std::string_view id) const {
  const auto entry = state_dict_.find(id);
  return entry == state_dict_.end() ? nullptr : entry->second;
}

// Each call into a state holds its own reference: the hook may drop the machine's last one.
void StateMachine::Goto(std::string_view id) {
  const std::shared_ptr<State> target = FindOrLog(id);
  if (!target) return;
  // Compares ids, not objects: a new state added under the id of a removed but still current one
  // is refused as well.
  if (IsStateActive(id)) return Log::Warning("try go to self state " + target->id());
  if (const auto state = cur_state_) state->Exit();
  cur_state_ = target;
  target->Enter();
}

void StateMachine::Tick(float dt) {
  if (const auto state = cur_state_) state->Tick(dt);
}

void StateMachine::Stop() {
  if (const auto state = cur_state_) state->Exit();
  cur_state_.reset();
}

void StateMachine::OnEvent(std::string_view ev) {
  if (const auto state = cur_state_) state->OnEvent(ev);
  // Global transitions get events only, not ticks or enter and exit hooks.
  for (size_t i = 0; i < global_transitions_.size(); ++i) global_transitions_[i]->OnEvent(ev);
}

void StateMachine::AddTransition(std::string_view from, std::shared_ptr<Transition> trans) {
  if (const auto state = FindOrLog(from)) state->AddTransition(std::move(trans));
}

std::shared_ptr<State> StateMachine::FindOrLog(std::string_view id) const {
  std::shared_ptr<State> state = GetState(id);
  if (!state) Log::Error("go to state failed! not find state " + std::string(id));
  return state;
}

}  // namespace vantrobe
