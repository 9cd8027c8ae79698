#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/presentation/area/polygon.h"

namespace vantrobe {

// After each frame, puts a node that has left the polygon back to where it last was inside, at the
// height that it has now.
class InPolygonConstainter : public Component {
  COMPONENT(InPolygonConstainter)

 public:
  void SetPolygon(std::shared_ptr<const Polygon> p) { polygon_ = std::move(p); }

 private:
  void OnStart() override;
  void OnAfterFrame() override;

  std::shared_ptr<const Polygon> polygon_;
  Vec3 last_in_position_;
};

}  // namespace vantrobe
