/*
 * Builds node tweens on two bases: Tween::To for a plain value with a getter and a setter, and
 * Tween::Run where the path needs state of its own. Start values are read inside the begin
 * function, not when the tween is made, so a delayed or chained tween sets out from where the node
 * is by then. The lambdas hold the NodeRef by value and dereference it unchecked, relying on the
 * tween to call them only while its target lives.
 */
#include "engine/motion/node_tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/math/curve.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A vector of the node's that a tween can drive.
struct Channel {
  Vec3 (*get)(const Node&);
  void (Node::*set)(const Vec3&);
};

const Channel kPosition{[](const Node& node) { return node.Position(); }, &Node::SetPosition};
const Channel kLocalPosition{[](const Node& node) { return node.LocalPosition(); }, &Node::SetLocalPosition};
const Channel kScale{[](const Node& node) { return node.LocalScale(); }, &Node::SetLocalScale};
const Channel kLocalEuler{[](const Node& node) { return node.LocalEuler(); }, &Node::SetLocalEuler};

// The channel is taken and captured by value, so the lambdas can outlive this call.
Tween Straight(NodeRef node, Channel channel, const Vec3& end, float seconds) {
  return Tween::To(
      node, [=] { return channel.get(*node); }, [=](const Vec3& value) { (*node.*channel.set)(value); }, end,
      seconds);
}

}  // namespace

Tween TweenPosition(NodeRef node, const Vec3& end, float seconds) {
  return Straight(node, kPosition, end, seconds);
}

Tween TweenLocalPosition(NodeRef node, const Vec3& end, float seconds) {
  return Straight(node, kLocalPosition, end, seconds);
}

Tween TweenScale(NodeRef node, const Vec3& end, float seconds) {
  return Straight(node, kScale, end, seconds);
}

Tween TweenLocalSpin(NodeRef node, const Vec3& endDegrees, float seconds) {
  return Straight(node, kLocalEuler, endDegrees, seconds);
}

Tween TweenLocalPath(NodeRef node, std::vector<Vec3> localPoints, float seconds) {
  // Mutable, because the start is put in front of the captured points. That holds only as long as
  // begin runs once per tween: a second run would insert a second start.
  return Tween::Run(node, seconds, [=]() mutable -> Tween::Apply {
    localPoints.insert(localPoints.begin(), node->LocalPosition());
    return [node, curve = Curve(localPoints)](float t) { node->SetLocalPosition(curve.PointAt(t)); };
  });
}

Tween TweenLocalY(NodeRef node, float end, float seconds) {
  const auto setY = [node](float y) {
    // X and z are read afresh on each call, so another tween may drive them meanwhile.
    node->SetLocalPosition({node->LocalPosition().x, y, node->LocalPosition().z});
  };
  return Tween::To(
      node, [node] { return node->LocalPosition().y; }, setY, end, seconds);
}

Tween TweenLocalOffset(NodeRef node, const Vec3& offset, float seconds, bool snap) {
  return Tween::Run(node, seconds, [=]() -> Tween::Apply {
    // `applied` is the part of the offset added so far, and only the difference is added now. With
    // an offset of 10, progress 0.25 adds 2.5 and progress 0.5 adds another 2.5. When progress
    // falls, as on the way back of a yoyo, the difference is negative and takes the offset off
    // again.
    return [=, applied = Vec3()](float t) mutable {
      const Vec3 wanted = snap ? glm::round(offset * t) : offset * t;
      node->SetLocalPosition(node->LocalPosition() + wanted - std::exchange(applied, wanted));
    };
  });
}

Tween TweenLocalJump(NodeRef node, const Vec3& end, float height, int jumps, float seconds) {
  const auto begin = [=]() -> Tween::Apply {
    return [=, start = node->LocalPosition()](float t) {
      // Each hop is the parabola 4h(1 - h), which peaks at 1. With 2 jumps, t = 0.25 gives hop 0.5
      // and the full height; t = 0.5 and t = 1 give hop 0, on the line.
      const float hop = glm::fract(t * static_cast<float>(jumps));
      node->SetLocalPosition(Lerp(start, end, t) + kUp * (4 * height * hop * (1 - hop)));
    };
  };
  return Tween::Run(node, seconds, begin).WithEase(Ease::Linear);
}

Tween TweenLocalRotation(NodeRef node, const Vec3& endDegrees, float seconds) {
  return Tween::Run(node, seconds, [=]() -> Tween::Apply {
    return [node, start = node->LocalRotation(), end = FromEuler(endDegrees)](float t) {
      node->SetLocalRotation(Blend(start, end, t));
    };
  });
}

Tween TweenShakeRotation(NodeRef node, const Vec3& strength, float swingsPerSecond, float seconds,
                         bool fadeOut) {
  // Faster swings would fall between the frames and look like standing still.
  constexpr float kMaxSwingsPerSecond = 11;
  // A whole number of half sine waves, at least one, so the sine is back near zero at the end. 20
  // swings a second over 0.5 seconds are capped to 11, giving 5.5, rounded to 6.
  const float swings = std::max(1.0f, std::round(std::min(swingsPerSecond, kMaxSwingsPerSecond) * seconds));
  const auto begin = [=]() -> Tween::Apply {
    return [=, start = node->LocalRotation()](float t) {
      // The last step is set to exactly 0, since the sine of a rounded multiple of pi is not quite
      // zero.
      const float swing = t < 1 ? std::sin(kPi * swings * t) * (fadeOut ? 1 - t : 1) : 0;
      // Built from the stored start, not the current rotation, so the swings do not add up.
      node->SetLocalRotation(start * FromEuler(strength * swing));
    };
  };
  return Tween::Run(node, seconds, begin).WithEase(Ease::Linear);
}

}  // namespace engine
