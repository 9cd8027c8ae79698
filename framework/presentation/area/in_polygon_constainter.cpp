/*
 * Checks the node's position against the polygon after each frame, storing it while inside and
 * restoring the stored x and z otherwise.
 */
#include "framework/presentation/area/in_polygon_constainter.h"

#include "engine/scene/define_component.h"

namespace vantrobe {

DEFINE_COMPONENT(InPolygonConstainter, Component);

// The fallback until a frame finds the node inside, even if this position is outside.
void InPolygonConstainter::OnStart() { last_in_position_ = node().Position(); }

void InPolygonConstainter::OnAfterFrame() {
  if (!polygon_) return;
  const Vec3 position = node().Position();
  if (polygon_->Contains(position)) {
    last_in_position_ = position;
  } else {
    last_in_position_.y = position.y;
    node().SetPosition(last_in_position_);
  }
}

}  // namespace vantrobe
