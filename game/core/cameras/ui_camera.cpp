#include "game/core/cameras/ui_camera.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace tolvane {

void UICamera::Create() { canvas_ = World::Get().Find("Canvas")->Need<Canvas>(); }

void UICamera::SetCanvasLayer(int num) {
  // Start-up builds the popups a frame before the cameras.
  if (canvas_) canvas_->sortingOrder = num;
}

}  // namespace tolvane
