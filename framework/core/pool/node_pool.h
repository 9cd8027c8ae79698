#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/base.h"
#include "framework/core/pool/pool.h"

namespace vantrobe {

// Shows a NodePool's counters on the pool's node, for inspection only.
class NodePoolView : public Component, public IObserver {
  COMPONENT(NodePoolView)

 public:
  void Receive(ISubject& subject, int code) override;

  int Cap = 0;
  int CreatedCount = 0;
  int FreeSize = 0;
  int NotRecycleCount = 0;
};

// The instances of one template. Each is named with the pool's key, which is how PoolManager finds its way
// back; free ones wait inactive under the pool's own node.
class NodePool : public Pool<Node, NodeRef> {
 public:
  static std::string GetKey(std::string_view abname, std::string_view prefab);

  NodePool(NodeRef parent, std::string_view abname, std::string_view prefab, int cap);

  using Pool::Recycle;
  // A node that is about to be destroyed is not taken back.
  void Recycle(NodeRef node) override;

  void UpdatePoolView() { Notify(0); }

 protected:
  NodeRef OnCreate() override;
  void OnGet(const NodeRef& node) override;
  void OnRecycle(const NodeRef& node) override;
  void OnDestroy(const NodeRef& node) override;
  void OnClear() override;

 private:
  std::string abname_;
  std::string prefab_;
  std::string key_;
  NodeRef pool_root_;
  Handle<NodePoolView> view_;
};

}  // namespace vantrobe
