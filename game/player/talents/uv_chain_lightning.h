#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// Gives the LineRenderer beside it a jagged line between two points, a new one every frame.
class UVChainLightning final : public Component {
  COMPONENT(UVChainLightning)

 public:
  // The ends, for as long as there is no node to follow.
  void Show(const Vec3& from, const Vec3& to);

  float displacement = 15;  // how far the midpoint may stray; it halves with each subdivision
  float detail = 1;         // subdividing ends below this displacement; above 0
  NodeRef start, target;

 private:
  void OnAfterFrame() override;
  void Subdivide(const Vec3& a, const Vec3& b, float stray, std::vector<Vec3>& points) const;

  Vec3 start_pos_, end_pos_;
};

}  // namespace tolvane
