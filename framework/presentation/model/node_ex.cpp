/*
 * Helpers that act on a node tree, or carry a node's place in one tree over to another by its path
 * of names.
 */
#include "framework/presentation/model/node_ex.h"

#include "engine/scene/node.h"

namespace vantrobe {

void NodeEx::SetLayer(NodeRef node, int layer, bool isSetChildren) {
  node->layer = layer;
  if (isSetChildren) node->SetLayerInTree(layer);
}

void NodeEx::ForEachChildren(NodeRef node, const std::function<void(NodeRef)>& action, bool isRecursive) {
  for (const NodeRef& child : node->Children()) {
    if (action && child) action(child);
    // Tested again because the action may have destroyed the child.
    if (isRecursive && child) ForEachChildren(child, action, true);
  }
}

std::string NodeEx::GetFullName(NodeRef obj, NodeRef root) {
  const NodeRef parent = obj->Parent();
  // The root's own name is left out, so the path also fits below a root of another name. For
  // Muzzle under Body under the root, the recursion yields "Body", and "/Muzzle" is appended.
  return !parent || parent == root ? obj->name : GetFullName(parent, root) + '/' + obj->name;
}

NodeRef NodeEx::FindSamePathObject(NodeRef root, NodeRef copyTargetRoot, NodeRef copyTarget) {
  return root->Find(GetFullName(copyTarget, copyTargetRoot));
}

}  // namespace vantrobe
