#pragma once

#include <functional>
#include <map>
#include <vector>

#include "framework/base.h"
#include "framework/core/singleton.h"

namespace vantrobe {

class UIBase;

// The registry of panels. Each order has a full-screen root, higher ones drawn above, and at most one
// open panel.
class UIMananger : public Singleton<UIMananger> {
 public:
  void Init(NodeRef uiroot) { uiroot_ = uiroot; }
  // The panel must outlive the registry's use.
  void RegisterUI(UIBase& ui);
  UIBase* GetUIByID(int id) const;
  void Open(int uiid) const;
  // `cb` runs when the order's open panel reports its close complete; at once when there is none.
  void CloseByOrder(int order, const std::function<void()>& cb) const;
  void Tick() const;

  // Hide open panels as a group, which Pop brings back.
  void StackByOrder(int order);
  void StackAll();
  void Pop();

  NodeRef GetOrderRoot(int order);
  int ReSortSiblingIndex() const;

 private:
  UIBase* OpenPanelOf(int order) const;

  NodeRef uiroot_;
  std::map<int, NodeRef> order_root_dict_;
  std::vector<UIBase*> ui_list_;
  std::vector<std::vector<int>> ui_stack_;
};

}  // namespace vantrobe
