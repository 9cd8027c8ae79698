#include "game/growth/talent_screen/tree_panel.h"

#include "game/growth/talent_screen/talent_look.h"
#include "game/growth/talent_screen/talent_panel.h"
#include "game/growth/talents/talent_tree.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {

void TreePanel::Create(NodeRef root) {
  root_ = root;
  UIEffect::instance().Show(root->Need("Title/effect"), "eff_ui_kj");
  CreateTalent(EnumGunType::HandGun, root->Need("HgTree"));
  CreateTalent(EnumGunType::AssaultRifle, root->Need("ArTree"));
  CreateTalent(EnumGunType::ShotGun, root->Need("SgTree"));
  root->Need("TreeItem")->SetActive(false);
  SEventSystem::Instance().Subscribe(EventID::REF_TALENT_TYPE_DATA, this, &TreePanel::OnSetTypeData);
}

void TreePanel::CreateTalent(EnumGunType type, NodeRef tree) {
  Chain& chain = chains_[TalentTypeIndex(type)];
  chain.root = tree;
  int slot = 1;  // child 0 is "LineRoot"
  for (const Talent* talent : TalentTree::instance().GetTalentListByGunType(type)) {
    if (slot > kTalentsPerType) break;
    const std::string name = FormatText("Talent_{0}", talent->configId());
    chain.items.emplace_back(*talent).Create(AddRow(root_->Need("TreeItem"), tree->Child(slot++), name));
  }
  // The lines of slots that no talent fills would lead nowhere.
  for (; slot <= kTalentsPerType; ++slot) tree->Child(slot)->SetActive(false);
}

void TreePanel::Switch(EnumGunType type) {
  OnSetTypeData(static_cast<int>(type));
  const Chain& shown = chains_.at(TalentTypeIndex(type));
  const TalentTreeItem* selected = shown.remembered;
  for (const TalentTreeItem& item : shown.items) {
    if (!selected && item.talentID() == TalentPanel::instance().openTalentID) selected = &item;
  }
  if (!selected && !shown.items.empty()) selected = &shown.items.front();
  if (selected) {
    selected->OnClick();
  } else {
    // The content may give a gun type no talents: its chain is empty and the detail area shows none.
    SEventSystem::Instance().Publish(EventID::REF_TALENT_ITEM_DATA, TalentPanel::kNoTalent);
  }

  ShowGunTypeIcon(root_->Need("Title/bg_gun"), type);
  for (const Chain& chain : chains_) chain.root->SetActive(&chain == &shown);
}

void TreePanel::Remember(int talentID) {
  if (const TalentTreeItem* item = GetTreeItem(talentID))
    chains_[TalentTypeIndex(item->gunType())].remembered = item;
}

const std::deque<TalentTreeItem>& TreePanel::GetTalentList(EnumGunType type) const {
  return chains_.at(TalentTypeIndex(type)).items;
}

const TalentTreeItem* TreePanel::GetTreeItem(int talentID) const {
  for (const Chain& chain : chains_) {
    for (const TalentTreeItem& item : chain.items) {
      if (item.talentID() == talentID) return &item;
    }
  }
  return nullptr;
}

void TreePanel::OnSetTypeData(int typeID) {
  for (const TalentTreeItem& item : GetTalentList(EnumGunType{typeID})) item.SetData();
}

}  // namespace tolvane
