#pragma once

#include <functional>
#include <string>

#include "framework/base.h"

namespace vantrobe {

class NodeEx {
 public:
  static void SetLayer(NodeRef node, int layer, bool isSetChildren);
  // Depth first, each child before its own children.
  static void ForEachChildren(NodeRef node, const std::function<void(NodeRef)>& action, bool isRecursive);
  // The path of `obj` below `root`; from the top of the scene when `root` is not above it.
  static std::string GetFullName(NodeRef obj, NodeRef root);
  // The node that is to `root` what `copyTarget` is to `copyTargetRoot`.
  static NodeRef FindSamePathObject(NodeRef root, NodeRef copyTargetRoot, NodeRef copyTarget);
};

}  // namespace vantrobe
