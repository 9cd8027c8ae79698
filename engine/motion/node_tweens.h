#pragma once

// Tweens of a node's placement. Their target is the node.

#include <vector>

#include "engine/motion/tween.h"

namespace engine {

Tween TweenPosition(NodeRef node, const Vec3& end, float seconds);
Tween TweenLocalPosition(NodeRef node, const Vec3& end, float seconds);
Tween TweenLocalY(NodeRef node, float end, float seconds);
// Adds to whatever else moves the node. With `snap` it moves in whole units.
Tween TweenLocalOffset(NodeRef node, const Vec3& offset, float seconds, bool snap = false);
// Hops `jumps` times, each `height` above the straight line.
Tween TweenLocalJump(NodeRef node, const Vec3& end, float height, int jumps, float seconds);
// A Catmull-Rom curve from where the node is through the points, at an even pace along its length.
Tween TweenLocalPath(NodeRef node, std::vector<Vec3> localPoints, float seconds);

Tween TweenScale(NodeRef node, const Vec3& end, float seconds);

// By the shorter arc.
Tween TweenLocalRotation(NodeRef node, const Vec3& endDegrees, float seconds);
// Angle by angle from LocalEuler(), so that an end beyond 360 makes whole turns.
Tween TweenLocalSpin(NodeRef node, const Vec3& endDegrees, float seconds);
// Rocks the node to and fro about its rotation, by up to `strength` degrees, and ends where it began.
Tween TweenShakeRotation(NodeRef node, const Vec3& strength, float swingsPerSecond, float seconds,
                         bool fadeOut);

}  // namespace engine
