/*
 * Fills the panel that explains a level's conditions. Create finds the nodes and binds the taps,
 * Show copies the conditions and fills both groups, and a later tap describes its icon from that
 * copy. The number in a node's name ties together layout, conditions and config table.
 */
#include "game/core/branch/panels/branch_level_conditions_ui_comp.h"

#include "engine/core/strings.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/config/config_parser.h"
#include "game/core/config/config_manager.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr float kTipHoldSeconds = 2, kTipFadeSeconds = 1;

// A name that is no number gives kind 0.
EnumConditionsType KindOf(NodeRef node) { return EnumConditionsType(ParseInt(node->name).value_or(0)); }

}  // namespace

void BranchLevelConditionsUIComp::Create(NodeRef obj) {
  pass_conditions_root_ = obj->Need("PassConditions");
  limit_conditions_obj_ = obj->Need("LimitConditions/Conditions");
  tip_canvasgroup_ = limit_conditions_obj_->Need<UiGroup>("Tips");
  for (const NodeRef& icon : limit_conditions_obj_->Children()) {
    // The handler keeps a pointer to this object, which must therefore outlive the button's
    // binding.
    if (icon->Get<Button>()) BindButton(icon, [this, icon] { ShowTips(icon); });
  }
}

void BranchLevelConditionsUIComp::Show(const BranchConditions& conditions) {
  conditions_ = conditions;
  for (const NodeRef& line : ShowOwnKinds(pass_conditions_root_))
    SetText(line->Need("Text"), Describe(KindOf(line)));
  for (const NodeRef& icon : ShowOwnKinds(limit_conditions_obj_)) {
    // The number is optional, so an icon without a Text child is simply left alone.
    if (const NodeRef number = icon->Find("Text")) SetText(number, ToText(conditions_.Value(KindOf(icon))));
  }
}

std::vector<NodeRef> BranchLevelConditionsUIComp::ShowOwnKinds(NodeRef parent) const {
  std::vector<NodeRef> shown;
  for (const NodeRef& child : parent->Children()) {
    if (child->name == "Title") continue;
    // Also hides Tips, whose name counts as kind 0, unless the level lists that kind.
    child->SetActive(conditions_.Has(KindOf(child)));
    // Reads the node's own flag, so the result is right even while a parent is hidden.
    if (child->IsActiveSelf()) shown.push_back(child);
  }
  return shown;
}

void BranchLevelConditionsUIComp::ShowTips(NodeRef btn) {
  Node& tip = tip_canvasgroup_->node();
  tip.SetActive(true);
  SetText(tip.Need("Text"), Describe(KindOf(btn)));
  tip.SetLocalPosition({btn->LocalPosition().x, tip.LocalPosition().y, tip.LocalPosition().z});
  // A fade still running from an earlier tap would go on lowering the alpha of the new tip.
  Tween::KillAll(tip_canvasgroup_);
  tip_canvasgroup_->alpha = 1;
  // Full for two seconds, gone after three, on the real clock and so independent of game time.
  TweenAlpha(tip_canvasgroup_, 0, kTipFadeSeconds).Delay(kTipHoldSeconds).OnClock(Clock::Real);
}

std::string BranchLevelConditionsUIComp::Describe(EnumConditionsType kind) const {
  const int value = conditions_.Value(kind);
  for (const ConditionsConfig& row : ConfigManager::conditions_configs.GetDatas()) {
    // A value of 0 selects the text without an argument.
    if (row.ConditionsType == kind)
      return value != 0 ? Localized(row.Describe, value) : Localized(row.Describe);
  }
  // A kind that is not in the table gets an empty text.
  return {};
}

}  // namespace tolvane
