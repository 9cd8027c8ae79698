#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// A level author's sketch of a flight, as the positions of its node's children. The paths that monsters
// really fly are the splines under "MonsterFlyPaths".
class FlyPath : public Component {
  COMPONENT(FlyPath)

 public:
  void ConvertToPath();
  const std::vector<Vec3>& pathNodes() const { return path_nodes_; }

  int id = 0;
  Color lineColor;

 private:
  void OnStart() override { ConvertToPath(); }

  std::vector<Vec3> path_nodes_;
};

}  // namespace tolvane
