#pragma once

#include <memory>
#include <vector>

namespace vantrobe {

// One step of a SequenceAction.
class BaseAction {
 public:
  virtual ~BaseAction() = default;

  bool is_over() const { return is_over_; }
  // True once the step has finished.
  bool Tick(float dt);

 protected:
  virtual void OnEnter() {}
  virtual bool OnTick(float /*dt*/) { return true; }
  virtual void OnExit() {}

 private:
  bool is_over_ = false;
  bool is_enter_ = false;
};

// Runs its steps one after the other; at most one finishes in a tick.
class SequenceAction {
 public:
  bool is_done() const { return running_index_ >= actions_.size(); }
  float progress() const;

  void Add(std::shared_ptr<BaseAction> action) { actions_.push_back(std::move(action)); }
  // True once every step has finished.
  bool Tick(float dt);

 private:
  std::vector<std::shared_ptr<BaseAction>> actions_;
  size_t running_index_ = 0;
};

}  // namespace vantrobe
