#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/fsm/state.h"

namespace vantrobe {

// States by id, of which at most one is current. A state's hooks may call Goto and may remove states,
// their own included; the owner keeps the machine itself alive while it is being called.
class StateMachine {
 public:
  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;
  ~StateMachine();

  // Empty without a current state. During OnExit it is still the old state's id.
  std::string curStateID() const { return cur_state_ ? cur_state_->id() : std::string(); }
  const std::shared_ptr<State>& curState() const { return cur_state_; }

  void AddState(const std::shared_ptr<State>& state);
  // A current state that is removed stays current until the next Goto.
  void RemoveState(std::string_view id);
  bool HasState(std::string_view id) const { return state_dict_.contains(id); }
  std::shared_ptr<State> GetState(std::string_view id) const;
  template <class T>
  std::shared_ptr<T> GetState(std::string_view id) const {
    return std::dynamic_pointer_cast<T>(GetState(id));
  }

  bool IsStateActive(std::string_view id) const { return cur_state_ && cur_state_->id() == id; }
  bool IsStateActive(const State& state) const { return IsStateActive(state.id()); }

  // An unknown id logs an error and the current state's id a warning; neither changes anything.
  void Goto(std::string_view id);
  void Tick(float dt);
  void Stop();
  // Offers the event to the current state and then, whatever that did, to the global transitions.
  void OnEvent(std::string_view ev);

  void AddTransition(std::shared_ptr<Transition> trans) { global_transitions_.push_back(std::move(trans)); }
  void AddTransition(std::string_view from, std::shared_ptr<Transition> trans);

 private:
  std::shared_ptr<State> FindOrLog(std::string_view id) const;

  std::shared_ptr<State> cur_state_;
  std::map<std::string, std::shared_ptr<State>, std::less<>> state_dict_;
  std::vector<std::shared_ptr<Transition>> global_transitions_;
};

}  // namespace vantrobe
