/*
 * Ignores the vertical part of a drag; at ratio 1, ten pixels to the right turn the model by -10
 * degrees.
 */
#include "game/screens/widgets/drag_rotate_model.h"

#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(DragRotateModel, Component, dragRatio, targetModel);

void DragRotateModel::OnDrag(const Pointer& pointer) {
  if (!targetModel) return;
  targetModel->SetLocalRotation(targetModel->LocalRotation() * AngleAxis(-pointer.delta.x * dragRatio, kUp));
}

}  // namespace tolvane
