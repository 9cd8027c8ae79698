#pragma once

#include "engine/core/signal.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// Watches the part of the screen that no notch covers. Areas are (left, bottom, width, height) in pixels.
class ScreenSafeArea : public Component {
  COMPONENT(ScreenSafeArea)

 public:
  // The first one created.
  static Handle<ScreenSafeArea> instance() { return instance_; }

  const Vec4& safeArea() const { return safe_area_; }
  void ChangeSafeArea(const Vec4& area);
  void Refresh() { ChangeSafeArea(safe_area_); }
  void UseTestSafeArea() { ChangeSafeArea(testSafeArea); }
  void FillTestSafeArea() { testSafeArea = safe_area_; }

  // The largest insets that adapters apply: zero or negative, and zero or positive.
  Vec2 maxRightUpPad, maxLeftBottomPad;
  Signal<> onSafeAreaChange;
  // The device is ignored, and the key E announces `testSafeArea`.
  bool isTest = false;
  Vec4 testSafeArea;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  static inline Handle<ScreenSafeArea> instance_;
  Vec4 safe_area_;
};

}  // namespace vantrobe
