/*
 * Sets the growth panel up and holds what its views share. Create finds the nodes first, because
 * the views bind their buttons beneath them, and then subscribes to REF_GROWUI, whose handler
 * redraws all the views after a purchase. Amounts and equip marks can be animated, so their
 * helpers stop a running animation before they write a new value.
 */
#include "game/growth/guns/grow_panel.h"

#include "engine/ui/ui_tweens.h"
#include "game/growth/guns/gun_grow.h"
#include "game/screens/widgets/change_number.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr float kUpgradeEffectSeconds = 0.4f, kMarkSeconds = 0.3f;
constexpr int kEndlessLevels = 100;

}  // namespace

void GrowPanel::Create(NodeRef root) {
  gun_title_ = root->Need("GunPanel/gunTitle");
  gun_args_ = root->Need("GunPanel/gunArgs");
  sec_panel_ = root->Need("SecPanel");
  hp_panel_ = root->Need("HpPanel");
  upgrade_effect_ = root->Need("Effect/Upgrade");
  unlock_effect_ = root->Need("Effect/Unlock");
  UIEffect::instance().Hide(upgrade_effect_, "Upgrade");
  UIEffect::instance().Hide(unlock_effect_, "eff_ui_jiesuo");

  CreateGunView();
  CreateSecView();
  CreateHpView();
  SEventSystem::Instance().Subscribe(EventID::REF_GROWUI, this, &GrowPanel::OnRefGrowUI);
}

void GrowPanel::OnRefGrowUI() {
  if (cur_gun_) SetGunPanel(cur_gun_);
  SetHpPanel();
  SetSecPanel();
}

std::string GrowPanel::GetLevelString(int curLevel, int maxLevel) {
  if (curLevel >= maxLevel) return FormatText("<color=#B3B1B0FF>{0}</color>", Localized("MAX"));
  const std::string level = FormatText("<color=#95CCF5FF>{0} {1}</color>", Localized("GUN_LV"), curLevel);
  return maxLevel >= kEndlessLevels ? level : FormatText("{0}/{1}", level, maxLevel);
}

// Zero alone hides the node. A negative value, such as a reload bonus of -0.2 seconds, stays
// visible.
void GrowPanel::HideObj(NodeRef node, float value) { node->SetActive(value != 0); }

void GrowPanel::PlayEffect() const {
  UIEffect::instance().Show(upgrade_effect_, "Upgrade", kUpgradeEffectSeconds);
  PlaySound(AudioID::SOUND_LEVELUP01);
}

void GrowPanel::ShowAmount(NodeRef text, int from, int value, bool isCounting) {
  // A count that is still running would write over the number, which may be another gun's by now.
  text->Need<ChangeNumber>()->Stop();
  if (isCounting) return UIAnimManager::instance().TextAnim(text->Need<Text>(), from, value);
  SetText(text, FormatNumber::SysConvert(value));
}

void GrowPanel::FillMark(NodeRef mark) {
  // Emptied first, so that the fill runs the whole way from 0 to 1.
  SetMark(mark, false);
  TweenFill(mark->Need<Image>(), 1, kMarkSeconds);
}

void GrowPanel::SetMark(NodeRef mark, bool isFull) {
  const Handle<Image> image = mark->Need<Image>();
  // A fill still running would go on writing over the value set below, and could mark a gun that
  // is not equipped.
  Tween::KillAll(image);
  image->fill = isFull ? 1 : 0;
}

}  // namespace tolvane
