/*
 * Tweens owns the entries, and the handles point to them weakly. Each update turns an entry's
 * clock time into a leg and a progress within it, eases that and passes it to the function that
 * begin returned. Completing releases the followers and runs the callback, while killing spreads
 * to the followers. Both only mark the entry; erasing waits until the pass is over.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"

namespace engine {

struct Tween::Entry {
  Handle<Object> target;
  float seconds;
  std::function<Apply()> begin;
  std::int64_t idleFrame;  // the frame that made or released it, whose time it does not get

  Apply apply;
  std::function<void()> onComplete;
  std::vector<std::weak_ptr<Entry>> followers;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  Loop loop = Loop::Restart;
  int legs = 1;
  float delay = 0;
  double elapsed = 0;
  bool isHeld = false, isPaused = false, isDone = false;

  bool IsAlive() const { return !isDone && target; }

  void Show(double leg, float progress) {
    // Legs count from 0, so under Yoyo the odd ones run backwards: leg 1 at progress 0.25 shows
    // 0.75.
    const bool isWayBack = loop == Loop::Yoyo && std::fmod(leg, 2) == 1;
    const bool worked = Guard("tween", [&] {
      // Made at the first showing and kept for later legs, so that each of them starts from the
      // same value.
      if (!apply) apply = begin();
      apply(Eased(ease, isWayBack ? 1 - progress : progress));
    });
    if (!worked) Kill();
  }

  void Advance() {
    // Goes through Kill so that followers are not left held for good.
    if (!target) Kill();
    if (isDone || isHeld || isPaused || idleFrame == Time::Frame()) return;
    elapsed += Time::Delta(clock);
    const double played = elapsed - delay;
    if (played + Time::kSlack < 0) return;
    if (legs != kEndless && played + Time::kSlack >= double{seconds} * legs) return Complete();
    // With 0.5 seconds a leg, 0.8 played gives 1.6: leg 1 at progress 0.6. The max catches a time
    // just below zero that the slack let through, which would floor to leg -1.
    const double position = seconds > 0 ? std::max(played, 0.0) / seconds : 0;
    Show(std::floor(position), static_cast<float>(position - std::floor(position)));
  }

  void Complete() {
    // Shows the exact end, which a frame seldom hits by itself.
    Show(legs - 1, 1);
    // The showing may have killed the tween; then neither followers nor callback may run.
    if (isDone) return;
    // Set before the callback, so that a KillAll in there cannot complete this tween again.
    isDone = true;
    ForEachFollower([](Entry& next) {
      next.isHeld = false;
      next.idleFrame = Time::Frame();
    });
    if (onComplete) Guard("tween callback", onComplete);
  }

  void Kill() {
    // The early return also ends the walk if followers form a ring.
    if (std::exchange(isDone, true)) return;
    ForEachFollower([](Entry& next) { next.Kill(); });
  }

  void End(bool complete) { complete&& IsAlive() && legs != kEndless ? Complete() : Kill(); }

  void ForEachFollower(void (*visit)(Entry&)) const {
    for (const auto& follower : followers) {
      if (const auto next = follower.lock()) visit(*next);
    }
  }
};

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto entry = entry_.lock()) change(*entry);
  return *this;
}

// A negative length becomes zero; such a tween completes at its first advance after any delay.
Tween Tween::Run(Handle<Object> target, float seconds, std::function<Apply()> begin) {
  Tween tween;
  tween.entry_ = Tweens::Get().entries_.emplace_back(
      std::make_shared<Entry>(Entry{target, seconds > 0 ? seconds : 0, std::move(begin), Time::Frame()}));
  return tween;
}

Tween Tween::WithEase(Ease ease) const {
  return With([=](Entry& entry) { entry.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  return With([=](Entry& entry) { entry.delay = seconds; });
}

Tween Tween::Loops(int count, Loop loop) const {
  return With([=](Entry& entry) {
    entry.legs = count < 0 ? kEndless : std::max(count, 1);
    entry.loop = loop;
  });
}

Tween Tween::OnClock(Clock clock) const {
  return With([=](Entry& entry) { entry.clock = clock; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](Entry& entry) { entry.onComplete = std::move(callback); });
}

Tween Tween::Then(Tween next) const {
  // Nothing would release `next` after this one is over, so it is left to run freely.
  if (!IsAlive()) return next;
  With([&](Entry& entry) { entry.followers.push_back(next.entry_); });
  return next.With([](Entry& entry) { entry.isHeld = true; });
}

void Tween::Kill(bool complete) const {
  With([=](Entry& entry) { entry.End(complete); });
}

bool Tween::IsAlive() const {
  const auto entry = entry_.lock();
  return entry && entry->IsAlive();
}

void Tween::KillAll(Handle<Object> target, bool complete) {
  // Of returns a list of its own, so callbacks that add tweens do not disturb this loop.
  for (const auto& entry : Tweens::Get().Of(target)) entry->End(complete);
}

void Tween::PauseAll(Handle<Object> target) {
  for (const auto& entry : Tweens::Get().Of(target)) entry->isPaused = true;
}

void Tween::ResumeAll(Handle<Object> target) {
  for (const auto& entry : Tweens::Get().Of(target)) entry->isPaused = false;
}

bool Tween::IsTweening(Handle<Object> target) { return !Tweens::Get().Of(target).empty(); }

std::vector<std::shared_ptr<Tween::Entry>> Tweens::Of(Handle<Object> target) const {
  std::vector<std::shared_ptr<Tween::Entry>> found;
  for (const auto& entry : entries_) {
    if (entry->IsAlive() && entry->target == target) found.push_back(entry);
  }
  return found;
}

void Tweens::Update() {
  // By index: callbacks add tweens.
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i]->Advance();
  std::erase_if(entries_, [](const auto& entry) { return entry->isDone; });
}

}  // namespace engine
