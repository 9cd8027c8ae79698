/*
 * Supplies the pool with instances of one template and parks the free ones under the pool's own
 * node. Counter changes travel as a notification to the view on that node, which copies them from
 * the pool.
 */
#include "framework/core/pool/node_pool.h"

#include "engine/scene/define_component.h"
#include "framework/core/resources/resource_manager.h"

namespace vantrobe {

DEFINE_COMPONENT(NodePoolView, Component, Cap, CreatedCount, FreeSize, NotRecycleCount);

void NodePoolView::Receive(ISubject& subject, int) {
  const auto& pool = dynamic_cast<const NodePool&>(subject);
  Cap = pool.cap();
  CreatedCount = pool.exist_count();
  FreeSize = pool.pool_size();
  NotRecycleCount = pool.not_recycle_count();
}

std::string NodePool::GetKey(std::string_view abname, std::string_view prefab) {
  return AssetPath(abname, prefab);
}

// Members initialise in declaration order, so the key exists before the root is named and the root
// before the view is added. "ui" and "Button" give the root "pools(ui/Button)".
NodePool::NodePool(NodeRef parent, std::string_view abname, std::string_view prefab, int cap)
    : Pool(cap),
      abname_(abname),
      prefab_(prefab),
      key_(GetKey(abname, prefab)),
      pool_root_(Node::Create("pools(" + key_ + ")", parent)),
      view_(pool_root_->Add<NodePoolView>()) {
  AddObserver(view_.Get());
}

void NodePool::Recycle(NodeRef node) {
  if (node && !node->IsDoomed()) Pool::Recycle(node);
}

// A new node does not pass through OnGet; only a reused one does.
NodeRef NodePool::OnCreate() {
  const NodeRef node = ResourceManager::instance().Instantiate(abname_, prefab_, pool_root_);
  if (!node) return {};
  node->name = key_;
  UpdatePoolView();
  return node;
}

void NodePool::OnGet(const NodeRef& node) { node->SetActive(true); }

void NodePool::OnRecycle(const NodeRef& node) {
  node->SetActive(false);
  node->SetParent(pool_root_);
  UpdatePoolView();
}

void NodePool::OnDestroy(const NodeRef& node) {
  node->Destroy();
  UpdatePoolView();
}

void NodePool::OnClear() {
  // Must precede the root's destruction, because the view is a component of the root.
  UpdatePoolView();
  if (pool_root_) pool_root_->Destroy();
}

}  // namespace vantrobe
