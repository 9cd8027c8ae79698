#pragma once

#include <array>
#include <string_view>

#include "engine/scene/layer.h"

namespace engine {

// Which layers collide with which, as content/Settings/Collisions.txt has it.
class CollisionTable {
 public:
  // A mistake is logged with its line, and the line is left out.
  static CollisionTable Load();

  LayerMask With(int layer) const { return layer >= 0 && layer < kLayerCount ? rows_[layer] : LayerMask{}; }

 private:
  void ReadLine(std::string_view line);

  std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace engine
