/*
 * Builds the polygon once, at creation, but takes the outline from the corner nodes on each
 * update. Nodes moved later therefore change the drawing and not what GetPolygon returns.
 */
#include "framework/presentation/area/xz_polygon_editor.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/define_component.h"

namespace vantrobe {

DEFINE_COMPONENT(XZPolygonEditor, Component, isShow, polygon);

std::vector<Vec3> XZPolygonEditor::Corners() const {
  std::vector<Vec3> corners;
  for (const NodeRef& corner : polygon) {
    // Empty references are passed over, so the outline joins the corners on either side.
    if (corner) corners.push_back(corner->Position());
  }
  return corners;
}

void XZPolygonEditor::OnCreated() { polygon_ = std::make_shared<Polygon>(Corners()); }

void XZPolygonEditor::AutoFill() { polygon = node().Children(); }

void XZPolygonEditor::OnUpdate() {
  // While hidden, a renderer already on the node is switched off, but none is added.
  const Handle<LineRenderer> outline = isShow ? node().GetOrAdd<LineRenderer>() : node().Get<LineRenderer>();
  if (!outline) return;
  outline->SetEnabled(isShow);
  outline->points = Corners();
  // The first corner again, to close the line.
  if (!outline->points.empty()) outline->points.push_back(outline->points.front());
}

}  // namespace vantrobe
