#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

// A glowing ribbon through world points that always faces the viewer, such as lightning.
class LineRenderer final : public Drawable {
  COMPONENT(LineRenderer)

 public:
  void Draw(Painter& painter) override;

  std::vector<Vec3> points;
  float width = 0.1f;
  Color color;
};

}  // namespace engine
