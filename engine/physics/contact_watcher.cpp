/*
 * Finds touches by moving a solid in samples from where it was last checked to where it is now.
 * Sweep has to be called before Check, which moves the remembered place on. Check queues a notice
 * for a touch that was not there last time, and RaiseNotices passes the queue to the listeners.
 */
#include "engine/physics/contact_watcher.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The solver keeps resting bodies about this far apart.
constexpr float kSkin = 0.03f;
constexpr int kMostSamples = 32;
constexpr int kProjections = 6;

// Projecting a point to and fro between two convex shapes leads to where they are closest.
std::optional<Vec3> FindContact(const Solid& mover, const Solid& other) {
  Vec3 point = other.ClosestPoint(mover.center);
  // Rules out distant pairs before the costlier projections.
  if (glm::distance(point, mover.center) > mover.Reach() + kSkin) return {};
  for (int i = 0; i < kProjections; ++i) point = other.ClosestPoint(mover.ClosestPoint(point));
  return mover.DistanceTo(point) <= kSkin ? std::optional(point) : std::nullopt;
}

std::optional<Vec3> FindContactOnWay(Solid mover, const Vec3& from, const Solid& other) {
  const Vec3 to = mover.center;
  const int samples =
      std::clamp(CeilToInt(glm::distance(from, to) / (mover.InnerRadius() + kSkin)), 1, kMostSamples);
  for (int i = 1; i <= samples; ++i) {
    mover.center = Lerp(from, to, static_cast<float>(i) / samples);
    if (const auto point = FindContact(mover, other)) return point;
  }
  return {};
}

}  // namespace

Solid ContactWatcher::Sweep(const Collider& collider) {
  const Solid& solid = collider.InWorld();
  const Vec3 from = collider.watched_from_.value_or(solid.center);
  return {.center = (from + solid.center) / 2.0f,
          .radius = glm::distance(from, solid.center) / 2 + solid.Reach() + kSkin};
}

void ContactWatcher::Check(Collider& collider, const std::vector<Handle<Collider>>& nearby) {
  const Solid& solid = collider.InWorld();
  const Vec3 from = collider.watched_from_.value_or(solid.center);
  collider.watched_from_ = solid.center;

  // The list is rebuilt each time, so a pair that parts and meets again counts as a new touch.
  const auto wasTouching = std::exchange(collider.touching_, {});
  for (const Handle<Collider>& other : nearby) {
    if (other.Get() == &collider) continue;
    const auto point = FindContactOnWay(solid, from, other->InWorld());
    if (!point) continue;
    collider.touching_.push_back(other);
    if (std::find(wasTouching.begin(), wasTouching.end(), other) == wasTouching.end()) {
      notices_.push_back({&collider, {other, *point}});
    }
  }
}

void ContactWatcher::RaiseNotices() {
  // The queue is emptied first, so listeners cannot disturb the loop; one may also have stopped or
  // destroyed a later notice's colliders.
  for (const auto& [collider, collision] : std::exchange(notices_, {})) {
    if (collider && collider->IsRunning() && collision.other) collider->onTouch.Raise(collision);
  }
}

}  // namespace engine
