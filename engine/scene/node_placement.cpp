/*
 * Sets a node's local placement and works out its world placement only when it is asked for. The
 * local setters end in Moved, which marks the node and all below it stale. Reading the matrix,
 * rotation or stamp goes through UpdateWorldPose, which brings the ancestors up to date first. The
 * world setters turn their argument into the parent's space and call the local ones.
 */
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPosition(const Vec3& position) {
  position_ = position;
  Moved();
}

void Node::SetLocalRotation(const Quat& rotation) {
  rotation_ = rotation;
  Moved();
}

void Node::SetLocalScale(const Vec3& scale) {
  scale_ = scale;
  Moved();
}

void Node::Moved() {
  // Whatever lies below a stale node is stale already, so repeated moves between two readings cost
  // one walk.
  if (world_is_stale_) return;
  world_is_stale_ = true;
  for (const auto& child : children_) child->Moved();
}

void Node::UpdateWorldPose() const {
  if (!world_is_stale_) return;
  world_ = Compose(position_, rotation_, scale_);
  world_rotation_ = rotation_;
  if (parent_) {
    world_ = parent_->WorldMatrix() * world_;
    // The WorldMatrix call just before has refreshed the parent, so its world_rotation_ can be
    // read directly.
    world_rotation_ = parent_->world_rotation_ * rotation_;
  }
  world_is_stale_ = false;
  ++pose_stamp_;
}

const Mat4& Node::WorldMatrix() const {
  UpdateWorldPose();
  return world_;
}

Quat Node::Rotation() const {
  UpdateWorldPose();
  return world_rotation_;
}

std::uint32_t Node::PoseStamp() const {
  UpdateWorldPose();
  return pose_stamp_;
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
  const glm::mat3 axes(WorldMatrix());
  // A node scaled to nothing has only one point.
  if (glm::determinant(axes) == 0) return {};
  return glm::inverse(axes) * (worldPoint - Position());
}

void Node::SetPosition(const Vec3& position) {
  SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
  // The conjugate is the inverse only for unit quaternions, hence the normalizing.
  SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Node::SetForward(const Vec3& forward) {
  if (Normalized(forward) != Vec3()) SetRotation(LookRotation(forward));
}

void Node::SetUp(const Vec3& up) {
  if (Normalized(up) != Vec3()) SetRotation(FromToRotation(kUp, up));
}

}  // namespace engine
