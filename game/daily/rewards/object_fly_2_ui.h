#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// For tuning by hand how a model might fly to a counter: it rises and turns, hangs a moment, then dives.
// With `isTest`, E starts the flight to `targetUI` and R puts the model back. The game does not use it.
class ObjectFly2UI final : public Component {
  COMPONENT(ObjectFly2UI)

 public:
  void FlyToUI(NodeRef target, std::function<void()> onComplete);

  bool isTest = false;
  NodeRef targetUI;
  // Both offsets are from the target.
  Vec3 middleOffset{0, 2, -2}, targetOffset{0, -0.3f, 0};
  float middleScale = 0.5f, targetScale = 0.2f;
  float toMiddleTime = 0.5f, waitTime = 0.3f, toTargetTime = 0.5f;
  Ease middleEase = Ease::OutQuart, targetEase = Ease::OutQuart;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Reset();

  Vec3 ori_pos_;
};

}  // namespace tolvane
