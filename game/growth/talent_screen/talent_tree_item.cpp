#include "game/growth/talent_screen/talent_tree_item.h"

#include "game/growth/purchase_widgets.h"
#include "game/growth/talent_screen/talent_look.h"
#include "game/growth/talent_screen/talent_panel.h"
#include "game/growth/talent_screen/tree_panel.h"
#include "game/growth/talents/talent_tree.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr float kBoughtEffectSeconds = 1;
const Color kMaxLevelColor{1, 0.73f, 0.25f, 1};

}  // namespace

void TalentTreeItem::Create(NodeRef root) {
  root_ = root;
  BindButton(root, [this] { OnClickItemBtn(); });
  UIEffect::instance().Show(root->Need("IsOn"), "eff_ui_kjxuanzhong");
  SEventSystem::Instance().Subscribe(EventID::REF_TALENT_ITEM_DATA, this, &TalentTreeItem::OnResetState);

  // Left in its slot, a line would lie over the medal before it.
  const NodeRef line = root->Need("../Line");
  unlock_line_ = line->Need("unlock");
  line->SetParent(root->Need("../../LineRoot"));
  SetData();
}

void TalentTreeItem::SetData() const {
  const bool isUnlocked = talent_.isUnlocked();
  const bool isSpecial = talent_.config().TalentType != EnumTalentType::ATTRIBUTE_TALENT;
  ShowTalentIcon(root_->Need("Bg/icon"), talent_, !isUnlocked);
  root_->Need("Bg/normal")->SetActive(!isSpecial);
  root_->Need("Bg/ex")->SetActive(isSpecial);
  unlock_line_->SetActive(isUnlocked);

  const bool isMax = talent_.level() >= talent_.config().MaxLevel;
  const Handle<Text> level = root_->Need<Text>("Unlock/Level");
  root_->Need("Unlock")->SetActive(isUnlocked);
  level->text = isMax ? Localized("MAX") : Localized("GUN_LV") + ToText(talent_.level());
  level->color = isMax ? kMaxLevelColor : Color::Hex(0xffffff);

  root_->Need("Lock")->SetActive(!isUnlocked);
  root_->Need("Lock/Level")->SetActive(!isUnlocked && !TalentTree::instance().LevelEnough(talentID()));
  SetText(root_->Need("Lock/Level/txt"), NeededLevelText(talent_.config().LockLevel));
  CheckTalentTips();
}

void TalentTreeItem::CheckTalentTips() const {
  const TalentTree& tree = TalentTree::instance();
  const int id = talentID();
  const bool isNext = !talent_.isUnlocked() && tree.LevelEnough(id) && tree.LastTalentEnough(id);
  root_->Need("Tips/upTips")->SetActive(talent_.isUnlocked() && tree.UpgradeEnough(id));
  root_->Need("Tips/newTips")->SetActive(isNext && tree.UnlockEnough(id));
  root_->Need("Tips/lockNewTips")->SetActive(isNext && !tree.UnlockEnough(id));
}

void TalentTreeItem::OnClick() const {
  SEventSystem::Instance().Publish(EventID::REF_TALENT_ITEM_DATA, talentID());
}

void TalentTreeItem::OnClickItemBtn() const {
  if (TalentPanel::instance().curTalent() == &talent_) return;
  OnClick();
  PlaySound(AudioID::SOUND_CLICK01);
  TreePanel::instance().Remember(talentID());
}

void TalentTreeItem::OnResetState(int selectedID) {
  root_->Need("IsOn")->SetActive(selectedID == talentID());
}

void TalentTreeItem::PlayEffect() const {
  UIEffect::instance().Show(root_->Need("Effect"), "eff_ui_kj3", kBoughtEffectSeconds);
}

}  // namespace tolvane
