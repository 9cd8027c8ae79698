/*
 * Lists a scene's roots as a separate vector, and moves nodes in as new roots.
 */
#include "engine/scene/scene.h"

namespace engine {

std::vector<NodeRef> Scene::Roots() const {
  std::vector<NodeRef> roots;
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

void Scene::Take(Node& node) { node.MoveTo(nullptr, this, Keep::World); }

}  // namespace engine
