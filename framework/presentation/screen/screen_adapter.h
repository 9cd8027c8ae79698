#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// Pads a stretched rectangle by fixed insets, in pixels, that all adapters share.
class ScreenAdapter : public Component {
  COMPONENT(ScreenAdapter)

 public:
  static inline int left = 0, right = 0, top = 0, bottom = 0;
  static void Flip() { std::swap(left, right); }

  void Adapt() { Adapt(left, right, top, bottom); }
  void Adapt(int leftInset, int rightInset, int topInset, int bottomInset);
};

}  // namespace vantrobe
