/*
 * Timers owns the entries, and a Timer only points to one weakly, so a handle outliving its entry
 * simply reads as done. Update advances the entries first and erases the finished ones afterwards;
 * cancelling merely marks an entry, so it can be done from within a callback.
 */
#include "engine/motion/timer.h"

#include <algorithm>
#include <optional>

#include "engine/core/guard.h"

namespace engine {

struct Timer::Entry {
  std::function<void()> callback;
  Clock clock;
  float seconds;
  bool repeats;
  std::int64_t firstFrame;
  double elapsed = 0;
  bool isDone = false;
  std::optional<Handle<Object>> owner;
  std::optional<std::weak_ptr<const void>> sharedOwner;

  // The optionals tell a timer that never had an owner from one whose owner is gone.
  bool IsDone() const { return isDone || (owner && !*owner) || (sharedOwner && sharedOwner->expired()); }

  void Advance() {
    if (IsDone() || firstFrame == Time::Frame()) return;
    elapsed += Time::Delta(clock);
    // For a repeating timer of 1 second, an elapsed 3.5 fires once and leaves 1, not 2.5: it fires
    // once more in the next frame and is then back in step.
    if (elapsed + Time::kSlack < seconds) return;
    // The remainder carries over so that a repeating timer does not drift, but it builds up no backlog.
    elapsed = std::min<double>(elapsed - seconds, seconds);
    // Set before the callback runs, so a one-shot timer already counts as done inside it.
    isDone = !repeats;
    const auto keepAlive = sharedOwner ? sharedOwner->lock() : nullptr;
    if (callback) Guard("timer", callback);
  }
};

Timer Timer::After(float seconds, std::function<void()> callback, Clock clock) {
  return Timers::Get().Add(seconds, false, std::move(callback), clock);
}

Timer Timer::Every(float seconds, std::function<void()> callback, Clock clock) {
  return Timers::Get().Add(seconds, true, std::move(callback), clock);
}

Timer Timer::OwnedBy(Handle<Object> owner) const {
  if (const auto entry = entry_.lock()) entry->owner = owner;
  return *this;
}

Timer Timer::OwnedBy(std::weak_ptr<const void> owner) const {
  if (const auto entry = entry_.lock()) entry->sharedOwner = std::move(owner);
  return *this;
}

void Timer::Cancel() const {
  if (const auto entry = entry_.lock()) entry->isDone = true;
}

bool Timer::IsDone() const {
  const auto entry = entry_.lock();
  return !entry || entry->IsDone();
}

Timer Timers::Add(float seconds, bool repeats, std::function<void()> callback, Clock clock) {
  Timer timer;
  timer.entry_ = entries_.emplace_back(std::make_shared<Timer::Entry>(
      Timer::Entry{std::move(callback), clock, seconds, repeats, Time::Frame()}));
  return timer;
}

// A timer added by a callback is reached in this same pass, but its firstFrame turns it away.
void Timers::Update() {
  // By index: callbacks add timers.
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i]->Advance();
  std::erase_if(entries_, [](const auto& entry) { return entry->IsDone(); });
}

}  // namespace engine
