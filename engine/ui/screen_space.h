#pragma once

#include <optional>

#include "engine/core/handle.h"
#include "engine/ui/area.h"

namespace engine {

// Converts between the virtual screen and the nodes on a screen canvas, whose origin is the middle of
// the screen. Depth plays no part.
class ScreenSpace {
 public:
  explicit ScreenSpace(const Node& canvas);
  // That of the outermost canvas above `node`; without one, that of the node's root.
  static ScreenSpace Around(const Node& node);

  Vec2 FromWorld(const Vec3& worldPoint) const;
  // None for a node that has been scaled to nothing or turned edge-on.
  std::optional<Vec2> ToLocal(const Node& node, Vec2 screenPoint) const;
  // The upright screen box around a box in the node's own space.
  Area BoundsOf(const Node& node, const Area& box) const;

 private:
  Mat4 from_world_;
};

}  // namespace engine
