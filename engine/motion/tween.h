#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "engine/motion/ease.h"

namespace engine {

enum class Loop { Restart, Yoyo };

// A value moving over time. This is only a handle: dropping it does not stop the tween, and every
// operation is harmless on an empty or finished one. For ready-made ones see node_tweens.h and
// engine/ui/ui_tweens.h.
//
//   TweenScale(node, Vec3(1.2f), 0.1f).Then(TweenScale(node, Vec3(1), 0.2f)).OnComplete(done);
//
// A tween reads its starting value when it begins, after any delay. It runs on game time with
// Ease::OutQuad unless told otherwise, also on a hidden target, and dies with its target without
// completing. Tweens are applied in the order of their creation.
class Tween {
 public:
  static constexpr int kEndless = -1;
  // Takes the eased progress: 0 at the start, 1 at the end.
  using Apply = std::function<void(float)>;

  static Tween Run(Handle<Object> target, float seconds, std::function<Apply()> begin);
  // `get` and `set` are only called while the target lives.
  template <class Value, class Get, class Set>
  static Tween To(Handle<Object> target, Get get, Set set, Value end, float seconds) {
    return Run(target, seconds, [=]() -> Apply {
      return [=, start = Value(get())](float t) { set(t == 1 ? end : Lerp(start, end, t)); };
    });
  }

  Tween WithEase(Ease ease) const;
  Tween Delay(float seconds) const;
  // The count is of single legs, so a yoyo needs 2 to come back.
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  Tween OnClock(Clock clock) const;
  Tween OnComplete(std::function<void()> callback) const;
  // Holds `next` back until this one completes, and kills it if this one is killed. Returns `next`.
  Tween Then(Tween next) const;

  // With `complete` it first jumps to its end and runs its callback; an endless one just stops.
  void Kill(bool complete = false) const;
  bool IsAlive() const;

  // All tweens of one target, waiting ones included. A node and each of its components are distinct targets.
  static void KillAll(Handle<Object> target, bool complete = false);
  static void PauseAll(Handle<Object> target);
  static void ResumeAll(Handle<Object> target);
  static bool IsTweening(Handle<Object> target);

 private:
  friend class Tweens;
  struct Entry;

  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<Entry> entry_;
};

class Tweens : public Service<Tweens> {
 public:
  void Update();
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  friend class Tween;
  std::vector<std::shared_ptr<Tween::Entry>> Of(Handle<Object> target) const;

  std::vector<std::shared_ptr<Tween::Entry>> entries_;
};

}  // namespace engine
