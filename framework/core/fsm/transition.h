#pragma once

#include <string>
#include <string_view>

#include "framework/core/fsm/state_machine.h"

namespace vantrobe {

// Moves a machine by itself. It belongs to that machine or to one of its states.
class Transition {
 public:
  explicit Transition(StateMachine& fsm) : fsm_(fsm) {}
  virtual ~Transition() = default;

  virtual void Tick() {}
  virtual void OnStateEnter() {}
  virtual void OnStateExit() {}
  virtual void OnEvent(std::string_view /*ev*/) {}

 protected:
  StateMachine& fsm_;
};

// Goes to `to` on the event `ev`.
class EventTransition : public Transition {
 public:
  EventTransition(StateMachine& fsm, std::string_view to, std::string_view ev)
      : Transition(fsm), ev_(ev), to_(to) {}

  void OnEvent(std::string_view ev) override {
    if (ev == ev_) fsm_.Goto(to_);
  }

 private:
  std::string ev_;
  std::string to_;
};

// Goes to `to` whenever its state is exited. Meant for a state that its owner exits directly.
class FinishTransition : public Transition {
 public:
  FinishTransition(StateMachine& fsm, std::string_view to) : Transition(fsm), to_(to) {}

  void OnStateExit() override { fsm_.Goto(to_); }

 private:
  std::string to_;
};

}  // namespace vantrobe
