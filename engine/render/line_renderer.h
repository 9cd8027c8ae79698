#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// A ribbon through points that always faces the viewer: lightning, beams.
class LineRenderer final : public Drawable {
  COMPONENT(LineRenderer)

 public:
  void Draw(Painter& painter) override;

  std::vector<Vec3> points;
  bool isLocal = false;  // the points are in the node's space instead of the world
  float width = 0.1f;
  Color color;
  std::optional<float> endWidth;
  std::optional<Color> endColor;
  bool isAdditive = true;
  // Stretched along the line from its left to its right. None: a bright core with soft edges.
  Asset<Sprite> sprite;
};

}  // namespace engine
