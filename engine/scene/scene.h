#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

// A group of root nodes that are loaded and unloaded together. Its handle is stale once it is unloaded.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  std::vector<NodeRef> Roots() const;
  // Makes `node` a root of this scene, where it stands.
  void Take(Node& node);

 private:
  friend class Node;
  friend class World;

  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
