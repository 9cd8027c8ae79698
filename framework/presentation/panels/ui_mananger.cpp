#include "framework/presentation/panels/ui_mananger.h"

#include <algorithm>

#include "engine/ui/rect.h"
#include "framework/core/log/log_system.h"
#include "framework/presentation/panels/ui_base.h"

namespace vantrobe {

void UIMananger::RegisterUI(UIBase& ui) {
  if (GetUIByID(ui.ID())) return LogSystem::Error("ui register failed, {0} already exist!", ui.ID());
  ui_list_.push_back(&ui);
}

UIBase* UIMananger::GetUIByID(int id) const {
  const auto found = std::ranges::find(ui_list_, id, &UIBase::ID);
  return found == ui_list_.end() ? nullptr : *found;
}

UIBase* UIMananger::OpenPanelOf(int order) const {
  const auto found =
      std::ranges::find_if(ui_list_, [order](UIBase* ui) { return ui->order() == order && ui->is_open(); });
  return found == ui_list_.end() ? nullptr : *found;
}

void UIMananger::Open(int uiid) const {
  if (UIBase* ui = GetUIByID(uiid)) ui->Open();
}

void UIMananger::CloseByOrder(int order, const std::function<void()>& cb) const {
  if (UIBase* ui = OpenPanelOf(order)) {
    ui->Close(cb);
  } else if (cb) {
    cb();
  }
}

void UIMananger::Tick() const {
  for (std::size_t i = 0; i < ui_list_.size(); ++i) {
    if (ui_list_[i]->is_open()) ui_list_[i]->Tick();
  }
}

void UIMananger::StackByOrder(int order) {
  UIBase* ui = OpenPanelOf(order);
  if (!ui) return;
  ui->OnPush();
  ui_stack_.push_back({ui->ID()});
}

void UIMananger::StackAll() {
  std::vector<int> group;
  for (UIBase* ui : std::vector(ui_list_)) {
    if (!ui->is_open()) continue;
    ui->OnPush();
    group.push_back(ui->ID());
  }
  ui_stack_.push_back(std::move(group));
}

void UIMananger::Pop() {
  if (ui_stack_.empty()) return;
  const std::vector<int> group = std::move(ui_stack_.back());
  ui_stack_.pop_back();
  for (int id : group) GetUIByID(id)->OnPop();
}

NodeRef UIMananger::GetOrderRoot(int order) {
  NodeRef& root = order_root_dict_[order];
  if (root) return root;
  root = Node::Create(FormatText("order_{0}_root", order), uiroot_);
  Rect::Of(*root)->FillParent();
  ReSortSiblingIndex();
  return root;
}

int UIMananger::ReSortSiblingIndex() const {
  int index = 0;
  for (const auto& [order, root] : order_root_dict_) root->SetSiblingIndex(index++);
  return 0;
}

}  // namespace vantrobe
