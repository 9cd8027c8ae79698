/*
 * Probes downward at intervals until the ground is within a set height, then calls back.
 * `is_on_ground_` also marks an idle checker, which is why Stop sets it and StartCheck clears it.
 */
#include "framework/presentation/motion/on_ground_checker.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

void OnGroundChecker::StartCheck(float delay, NodeRef obj, LayerMask layermask, float onGroundHeight,
                                 float interval) {
  constexpr float kDefaultHeight = 0.1f;
  on_ground_height_ = onGroundHeight > 0 ? onGroundHeight : kDefaultHeight;
  ground_layermask_ = layermask;
  target_obj_ = obj;
  checkInterval = interval;
  is_on_ground_ = false;
  next_check_time_ = Time::Now() + delay;
  // Without a delay the callback may run before StartCheck returns.
  if (delay <= 0) Check();
}

void OnGroundChecker::Check() {
  // The ray reaches 1 unit beyond the landing height. At a height of 0.1, a hit at 0.6 is logged
  // but is not yet a landing.
  const auto hit =
      Physics::CastRay({target_obj_->Position(), -kUp}, on_ground_height_ + 1, ground_layermask_);
  if (!hit) return;
  Log::Message(ToText(hit->distance));
  if (hit->distance <= on_ground_height_) OnGround();
}

void OnGroundChecker::Tick() {
  if (is_on_ground_ || Time::Now() <= next_check_time_) return;
  Check();
  // Counted from the time that was due, not from now, so late frames do not stretch the pace.
  next_check_time_ += checkInterval;
}

void OnGroundChecker::Stop() {
  is_on_ground_ = true;
  target_obj_ = {};
}

void OnGroundChecker::OnGround() {
  // Stopping first lets the callback start a new watch without having it cancelled here.
  Stop();
  if (const auto callback = onGround) callback();
}

}  // namespace vantrobe
