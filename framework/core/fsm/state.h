#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrobe {

class StateMachine;
class Transition;

// One state of a StateMachine. Enter and Exit do nothing when the state is already in or out.
class State {
 public:
  explicit State(std::string_view id) : id_(id) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  virtual ~State() = default;

  const std::string& id() const { return id_; }
  bool is_active() const { return is_active_; }
  // None once the state has been removed or the machine is gone; a removed state may still be running.
  StateMachine* fsm() const { return fsm_; }

  void Enter();
  void Exit();
  void Tick(float dt);
  void AddTransition(std::shared_ptr<Transition> trans) { trans_.push_back(std::move(trans)); }

  // Offers the event to the state's transitions.
  virtual void OnEvent(std::string_view ev);

 protected:
  virtual void OnEnter() {}
  virtual void OnTick(float /*dt*/) {}
  virtual void OnExit() {}

 private:
  friend class StateMachine;

  void TellTransitions(void (Transition::*hook)());

  std::string id_;
  StateMachine* fsm_ = nullptr;
  bool is_active_ = false;
  std::vector<std::shared_ptr<Transition>> trans_;
};

// A state made of three callbacks, any of which may be empty.
class InnerState : public State {
 public:
  using Callback = std::function<void()>;

  InnerState(std::string_view id, Callback onEnter, Callback onTick = {}, Callback onExit = {})
      : State(id), on_enter_(std::move(onEnter)), on_tick_(std::move(onTick)), on_exit_(std::move(onExit)) {}

 protected:
  void OnEnter() override;
  void OnTick(float dt) override;
  void OnExit() override;

 private:
  Callback on_enter_;
  Callback on_tick_;
  Callback on_exit_;
};

}  // namespace vantrobe
