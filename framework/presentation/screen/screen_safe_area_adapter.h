#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// Pads a stretched rectangle to the safe area, but never by more than the pads.
// ScreenSafeArea must exist before it starts.
class ScreenSafeAreaAdapter : public Component {
  COMPONENT(ScreenSafeAreaAdapter)

 public:
  void Adapt(const Vec4& area);

  // Use these pads instead of ScreenSafeArea's.
  bool isReplaceGlobalPad = false;
  Vec2 maxRightUpPad, maxLeftBottomPad;

 private:
  void OnStart() override;
};

}  // namespace vantrobe
