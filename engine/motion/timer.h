#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {

// A callback that runs after a delay, once or again and again. This is only a handle: dropping it does
// not stop the timer, and every operation is harmless on an empty or finished one.
// A timer never fires in the frame that made it, and at most once a frame.
class Timer {
 public:
  static Timer After(float seconds, std::function<void()> callback, Clock clock = Clock::Game);
  static Timer Every(float seconds, std::function<void()> callback, Clock clock = Clock::Game);

  // The timer ends, without firing, when its owner is destroyed. A shared owner is kept alive during the
  // call.
  Timer OwnedBy(Handle<Object> owner) const;
  Timer OwnedBy(std::weak_ptr<const void> owner) const;

  void Cancel() const;
  // True once it has fired its only time, was cancelled or lost its owner, and for an empty handle.
  bool IsDone() const;

 private:
  friend class Timers;
  struct Entry;
  std::weak_ptr<Entry> entry_;
};

class Timers : public Service<Timers> {
 public:
  // Fires what is due, in the order of creation.
  void Update();
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  friend class Timer;
  Timer Add(float seconds, bool repeats, std::function<void()> callback, Clock clock);

  std::vector<std::shared_ptr<Timer::Entry>> entries_;
};

}  // namespace engine
