#pragma once

#include "engine/core/signal.h"
#include "engine/motion/spline.h"

namespace engine {

// Carries its node along a spline on game time, upright and turning to face the way that it goes.
// Disable it to halt.
class SplineWalker : public Component {
  COMPONENT(SplineWalker)

 public:
  float Progress() const { return progress_; }
  // Where on the spline (0 to 1) the walk goes on from. Its end will be reported anew.
  void SetProgress(float progress);

  Handle<Spline> spline;
  float speed = 1;  // units a second
  // Raised once, in the update that reaches the end. The node is left alone from then on.
  Signal<> onCompleted;

 private:
  void OnUpdate() override;

  float progress_ = 0;
  bool is_complete_ = false;
};

}  // namespace engine
