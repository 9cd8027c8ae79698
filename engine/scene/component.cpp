/*
 * Moves a component through its life and keeps exceptions thrown by its hooks from reaching the
 * caller. Running is derived from the other flags by RefreshRunning, which calls a hook only when
 * the result changes.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::Destroy() { World::Get().doomed_components_.push_back(this); }

void Component::DestroyNow() {
  if (!finished_) World::Get().DestroyComponent(*this);
}

void Component::StartRoutine(std::function<bool()> step) {
  if (!running_) return;
  const std::uint32_t run = run_;
  bool goesOn = false;
  // goesOn starts as false, so a step that fails to finish is not listed for later frames.
  Guard(TypeName(), [&] { goesOn = step(); });
  if (goesOn) World::Get().routines_.push_back({this, run, Time::Frame(), std::move(step)});
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    LogFailure(fmt::format("{} on {}", TypeName(), node_->Path()), error);
  }
}

void Component::Create() {
  if (created_ || finished_) return;
  created_ = true;
  Call(&Component::OnCreated);
}

// Compares instead of being told, so that a hook which switches nodes again cannot unbalance the calls.
void Component::RefreshRunning() {
  const bool shouldRun = created_ && !finished_ && enabled_ && node_->IsActiveInTree();
  if (shouldRun == running_) return;
  // Set before the hook, so that a nested call compares with the new state.
  running_ = shouldRun;
  if (running_) {
    ++run_;
    World::Get().Enlist(*this);
  }
  Call(running_ ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Finish() {
  if (finished_) return;
  // Set first, as it makes RefreshRunning stop the component: OnDisabled thus comes before
  // OnDestroyed.
  finished_ = true;
  RefreshRunning();
  if (created_) Call(&Component::OnDestroyed);
}

}  // namespace engine
