#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/field.h"
#include "engine/scene/node.h"

namespace engine {

// Makes a deep copy of a tree, outside any scene and before any hook has run.
class TreeCopy final : private Remap {
 public:
  static std::unique_ptr<Node> Of(const Node& original);

 private:
  std::unique_ptr<Node> CopyShape(const Node& original);
  Object* operator()(Object* original) const override;

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<Component*, Component*>> components_;  // original, copy
};

}  // namespace engine
