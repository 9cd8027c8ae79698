#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/base.h"

namespace tolvane {

// A sideways drag on its node turns a model about the model's own vertical axis.
class DragRotateModel final : public Component, public DragListener {
  COMPONENT(DragRotateModel)

 public:
  float dragRatio = 1;  // degrees a pixel
  NodeRef targetModel;

  void OnDrag(const Pointer& pointer) override;
};

}  // namespace tolvane
