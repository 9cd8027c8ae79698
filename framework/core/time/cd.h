#pragma once

#include <functional>

namespace vantrobe {

// A cooldown without a clock of its own: every `time` is the owner's clock, in seconds. It completes only
// inside CompleteCheck, Complete or a start; a new one is complete.
class CD {
 public:
  CD() = default;
  explicit CD(float sec) : sec_(sec) {}

  float cd() const { return sec_; }
  // A running cooldown keeps its start.
  void SetCD(float cd) { sec_ = cd; }

  // Does nothing while running.
  void Start(float time);
  void Restart(float time);
  void CompleteCheck(float time);
  void Complete();
  bool IsComplete() const { return is_complete_; }
  // From 0 at the start to 1 when complete.
  float Percent(float time) const;

  std::function<void()> onComplete;

 private:
  float sec_ = 0;
  float start_time_ = 0;
  bool is_complete_ = true;
};

}  // namespace vantrobe
