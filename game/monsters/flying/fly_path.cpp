/*
 * Copies the children's positions in child order, replacing the earlier list, so a repeated call
 * adds no duplicates.
 */
#include "game/monsters/flying/fly_path.h"

#include "engine/scene/define_component.h"

namespace tolvane {

DEFINE_COMPONENT(FlyPath, Component, id, lineColor);

void FlyPath::ConvertToPath() {
  path_nodes_.clear();
  for (const auto& child : node().ChildList()) path_nodes_.push_back(child->Position());
}

}  // namespace tolvane
