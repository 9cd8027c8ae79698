#pragma once

#include "engine/core/signal.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// Moves its node in a straight line. Disabling it halts the move, and enabling it goes on.
class LineWalker : public Component {
  COMPONENT(LineWalker)

 public:
  // A move of no length never arrives.
  void Move(const Vec3& targetpos);
  void OnArrive();

  // When it starts, it sets out for this node, or else (again) for `targetPos`.
  NodeRef targetTrans;
  Vec3 targetPos;
  float speed = 10;  // units a second
  bool isFaceForward = true;
  float rotateRate = 10;  // share of the remaining turn, a second
  Signal<> onArrive;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec3 start_pos_;
  Quat targetRotation;
  float total_time_ = 0;
  double passed_time_ = 0;  // a sum of thousands of frames, which a float would round away
  bool is_moving_ = false, is_rotating_ = false;
};

}  // namespace vantrobe
