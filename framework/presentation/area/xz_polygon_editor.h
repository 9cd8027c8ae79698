#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/presentation/area/polygon.h"

namespace vantrobe {

// Marks a polygon in a scene by its corner nodes.
class XZPolygonEditor : public Component {
  COMPONENT(XZPolygonEditor)

 public:
  // As the corners stood when the component was created.
  std::shared_ptr<const Polygon> GetPolygon() const { return polygon_; }
  // For scene authors: takes the node's children as the corners.
  void AutoFill();

  // For scene authors: draws the outline.
  bool isShow = false;
  std::vector<NodeRef> polygon;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  std::vector<Vec3> Corners() const;

  std::shared_ptr<const Polygon> polygon_;
};

}  // namespace vantrobe
