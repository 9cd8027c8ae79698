/*
 * Copies a tree in two passes. CopyShape makes the nodes and blank components and records each
 * original with its copy; Of then copies the fields, with the copier itself translating references
 * through that record. The result is linked to no scene, so its nodes still count as inactive in
 * the tree.
 */
#include "engine/scene/tree_copy.h"

namespace engine {

std::unique_ptr<Node> TreeCopy::Of(const Node& original) {
  TreeCopy copier;
  auto root = copier.CopyShape(original);

  // Fields come second, when everything that they can refer to has its copy.
  FieldList from, to;
  for (const auto& [source, copy] : copier.components_) {
    from.fields.clear();
    to.fields.clear();
    source->ListFields(from);
    copy->ListFields(to);
    to.CopyFrom(from, copier);
  }
  return root;
}

std::unique_ptr<Node> TreeCopy::CopyShape(const Node& original) {
  std::unique_ptr<Node> node(new Node(original.name));
  copies_[&original] = node.get();
  node->tag = original.tag;
  node->layer = original.layer;
  node->active_self_ = original.active_self_;
  node->position_ = original.position_;
  node->rotation_ = original.rotation_;
  node->scale_ = original.scale_;

  for (const auto& source : original.components_) {
    Component& copy = *node->components_.emplace_back(source->MakeBlank());
    copy.node_ = node.get();
    copy.enabled_ = source->enabled_;
    copies_[source.get()] = &copy;
    components_.emplace_back(source.get(), &copy);
  }
  for (const auto& child : original.children_) {
    node->children_.emplace_back(CopyShape(*child))->parent_ = node.get();
  }
  return node;
}

// An object outside the copied tree has no entry and is returned as it is, so references to it,
// and null ones, carry over unchanged.
Object* TreeCopy::operator()(Object* original) const {
  const auto found = copies_.find(original);
  return found == copies_.end() ? original : found->second;
}

}  // namespace engine
