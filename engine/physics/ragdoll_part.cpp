#include "engine/physics/ragdoll_part.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/define_component.h"

namespace engine {
namespace {

// A flinch has to be seen from far down the lane and must not tear the body apart, so its size depends on
// the unpin amount and not on the gun's force.
constexpr float kFullUnpin = 2.5f;
constexpr float kFlinchSpin = 12;  // radians a second about the part's joint
constexpr float kFlinchSpeed = 2;  // of the root part, which has no joint
constexpr float kParentShare = 0.6f;
// The shooter cannot see a bend straight away from him, so the part also gives way to the side that was hit.
constexpr float kSidewaysShare = 0.5f;
// With no feet to hold it, a full flinch would send the body head over heels.
constexpr float kFallenShare = 0.35f;

}  // namespace

DEFINE_COMPONENT(RagdollPart, RigidBody, bone, bendMin, bendMax);

void RagdollPart::Bind(Ragdoll& ragdoll) {
  ragdoll_ = &ragdoll;
  collider_ = node().Get<Collider>();
  if (collider_) collider_->bone_ = bone;
}

void RagdollPart::Hit(float unpin, const Vec3& force, const Vec3& point) {
  if (!ragdoll_ || !ragdoll_->IsRunning() || !ragdoll_->IsWhole()) return;
  unpin = std::max(unpin, 0.0f);
  ragdoll_->imbalance_ += unpin;
  ragdoll_->shove_ += force * kPushTime;

  const Vec3 side = glm::cross(kUp, Normalized(force));
  const float sideways = std::copysign(kSidewaysShare, glm::dot(point - Shape().center, side));
  const Vec3 direction = Normalized(Normalized(force) + side * sideways);
  if (ragdoll_->stance_ == Ragdoll::Stance::Down) unpin = std::min(unpin, kFullUnpin) * kFallenShare;
  Flinch(unpin, direction, point);
  if (parent_ && parent_->parent_) parent_->Flinch(unpin * kParentShare, direction, point);
}

void RagdollPart::Flinch(float unpin, const Vec3& direction, const Vec3& point) {
  const float strength = Clamp01(unpin / kFullUnpin);
  const Vec3 pivot = bone->Position();
  const Vec3 axis = Normalized(glm::cross(Lerp(Shape().center, point, 0.5f) - pivot, direction));
  // Only what is missing is added, so that the pellets of one shot do not add up.
  const auto topUp = [](const Vec3& motion, const Vec3& along, float wanted) {
    return along * std::clamp(wanted - glm::dot(motion, along), 0.0f, wanted);
  };
  const Vec3 turn = parent_ ? topUp(spin, axis, kFlinchSpin * strength) : Vec3();
  const Vec3 slide = parent_ ? Vec3() : topUp(velocity, direction, kFlinchSpeed * strength);

  for (const Handle<RagdollPart>& part : ragdoll_->parts_) {
    if (!part->bone->IsWithin(*bone)) continue;
    part->pin_ *= std::exp(-unpin);
    part->velocity += slide + glm::cross(turn, part->Shape().center - pivot);
    part->spin += turn;
  }
}

}  // namespace engine
