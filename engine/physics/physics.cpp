/*
 * Answers ray and overlap queries from the colliders' own solids, and drives the solver. Step
 * hands it obstacles and bodies, then advances it in short steps, reading the motion back after
 * each. FinishPoses poses the ragdolls and only then raises the touches gathered along the way.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/physics/contact_watcher.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/ragdoll_simulation.h"
#include "engine/physics/solver.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A frame is cut into equal steps of at most this length, so that motion needs no interpolation.
constexpr float kLongestStep = 0.02f;
constexpr int kMostSteps = 6;

}  // namespace

Physics::Physics() : solver_(std::make_unique<Solver>()), contacts_(std::make_unique<ContactWatcher>()) {}
Physics::~Physics() = default;

// Parts of a ragdoll are not in colliders_, so they are reached through it, and its node's layer
// decides for all of them. The lists are walked directly, so `visit` must not add or remove
// colliders.
template <class Visit>
void Physics::ForEachCollider(LayerMask layers, Visit&& visit) const {
  for (Collider* collider : colliders_) {
    if (layers.Has(collider->node().layer)) visit(*collider);
  }
  for (const Ragdoll* ragdoll : ragdolls_) {
    if (!layers.Has(ragdoll->node().layer)) continue;
    for (const Handle<RagdollPart>& part : ragdoll->parts_) {
      Collider* collider = part ? part->collider_.Get() : nullptr;
      if (collider && collider->IsRunning()) visit(*collider);
    }
  }
}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RayHit> nearest;
  Get().ForEachCollider(layers, [&](Collider& collider) {
    const std::optional<float> distance = collider.InWorld().Intersect(ray);
    // Of two hits at the same distance, the one visited first stays.
    if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) return;
    nearest = RayHit{&collider, &collider.node(), ray.At(*distance), *distance};
  });
  return nearest;
}

std::vector<Handle<Collider>> Physics::Overlapping(const Vec3& center, float radius, LayerMask layers) {
  std::vector<Handle<Collider>> found;
  Get().ForEachCollider(layers, [&](Collider& collider) {
    if (collider.InWorld().DistanceTo(center) <= radius) found.push_back(&collider);
  });
  return found;
}

void Physics::Step(float seconds) {
  const auto isSimulated = [](const Ragdoll* ragdoll) { return ragdoll->IsSimulated(); };
  // With nothing for the solver to move, the step is skipped; touches are still looked for in
  // FinishPoses.
  if (seconds <= 0 || (bodies_.empty() && std::none_of(ragdolls_.begin(), ragdolls_.end(), isSimulated)))
    return;

  for (Collider* collider : colliders_) collider->PlaceObstacle(*solver_);
  for (RigidBody* body : bodies_) body->WriteToSolver(*solver_);
  for (Ragdoll* ragdoll : ragdolls_) ragdoll->PrepareStep();

  const int steps = std::clamp(CeilToInt(seconds / kLongestStep), 1, kMostSteps);
  // A frame of 0.05 s becomes 3 steps of 0.0167 s. One of 0.2 s would need 10 but gets 6 of 0.02
  // s, so motion slows down instead of the steps growing longer.
  for (int step = 0; step < steps; ++step) Solve(std::min(seconds / steps, kLongestStep));
}

void Physics::Solve(float seconds) {
  // Ragdolls are driven before the solver moves, and its results are read before contacts are
  // looked for.
  for (Ragdoll* ragdoll : ragdolls_) ragdoll->Drive(seconds);
  solver_->Step(seconds);
  for (RigidBody* body : bodies_) body->ReadFromSolver();
  for (Ragdoll* ragdoll : ragdolls_) {
    if (ragdoll->simulation_) ragdoll->simulation_->ReadMotion();
  }
  // A body may bounce off again before the frame is over.
  WatchContacts();
}

void Physics::FinishPoses(float seconds) {
  // The notices of balance run game code, which may add and remove ragdolls.
  for (const auto& ragdoll : std::vector<Handle<Ragdoll>>(ragdolls_.begin(), ragdolls_.end())) {
    // An earlier ragdoll's notices may have stopped or destroyed this one since the list was
    // copied.
    if (ragdoll && ragdoll->IsRunning()) Guard("ragdoll", [&] { ragdoll->Pose(seconds); });
  }
  // Also finds touches by colliders that were moved without the solver, and those with the
  // ragdolls as now posed.
  WatchContacts();
  // Comes last, when no loop here is still walking the lists that a listener may change.
  contacts_->RaiseNotices();
}

void Physics::WatchContacts() {
  for (Collider* collider : colliders_) {
    // A collider without listeners is not swept, but can still be what another one touches.
    if (!collider->onTouch.HasListeners()) continue;
    const Solid sweep = ContactWatcher::Sweep(*collider);
    const LayerMask layers = solver_->CollidesWith(collider->node().layer);
    contacts_->Check(*collider, Overlapping(sweep.center, sweep.radius, layers));
  }
}

}  // namespace engine
