/*
 * Runs the opening and closing shared by the talent widgets, and leaves the drawing to the
 * subclasses. Close only starts the close clip; the hiding of the node then leads through
 * onDisable to OnHide, which runs the caller's callback. is_open_ tells what was last asked for,
 * and is_closing_complete_ whether a close still has to be finished.
 */
#include "game/growth/widgets/talent_trigger_ui_comp.h"

#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/panels/ui_anim_player.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/growth/talents/talent_tree.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "game/screens/widgets/behaviour_event_listener.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void TalentTriggerUIComp::Create(NodeRef obj) {
  root_ = obj;
  // A close ends with the node being hidden: by the close clip, or because the HUD closes over it.
  BehaviourEventListener::Get(root_)->onDisable = [this] { OnHide(); };
  BindButton(root_, [this] { OnClick(); });
  item_tips_.Create(root_->Need("Tips"));
  // An empty key shows no effect; the start has warned of it.
  if (ABAsset::IsValid(GlobalConfig::TALENT_FULL_UI_EFFECT)) {
    full_effect_ = ResourceManager::instance().Instantiate(GlobalConfig::TALENT_FULL_UI_EFFECT,
                                                           root_->Need("EffectRoot"));
  }
  OnCreate();
  root_->SetActive(false);
}

bool TalentTriggerUIComp::HasTalentShow() const {
  // Asks about the equipped gun of this type, which need not be the one in hand.
  const GunBase* gun = GunSystem::instance().GetEquipGunByType(gun_type_);
  return gun && HasTalent(*gun);
}

void TalentTriggerUIComp::Show() {
  if (std::exchange(is_open_, true)) return;
  is_closing_complete_ = true;  // the open clip takes the place of a close that is under way
  root_->SetActive(true);
  // The active gun is dereferenced unchecked, so Show needs a gun in hand.
  OnOpen(*Game::instance().role().activeGun());
  root_->Need<UIAnimPlayer>()->PlayOpenAnim();
}

void TalentTriggerUIComp::Close(std::function<void()> onComplete) {
  // A second close replaces the waiting callback and runs its own at once, without waiting for the
  // clip.
  if (!std::exchange(is_open_, false)) {
    on_close_complete_cb_ = nullptr;
    if (onComplete) onComplete();
    return;
  }
  is_closing_complete_ = false;
  on_close_complete_cb_ = std::move(onComplete);
  // A node that is not active in the tree gets no clip to wait for, and neither does a widget
  // whose talent has gone, so the close is finished directly.
  if (!HasTalentShow() || !root_->IsActiveInTree()) return OnHide();
  root_->Need<UIAnimPlayer>()->PlayCloseAnim();
}

void TalentTriggerUIComp::OnHide() {
  // The flag is set before the node is hidden, because hiding calls OnHide again and that nested
  // call must return here. A hide with no close begun also stops here and leaves is_open_ as it
  // was.
  if (std::exchange(is_closing_complete_, true)) return;
  root_->SetActive(false);
  if (const auto onComplete = std::exchange(on_close_complete_cb_, nullptr)) onComplete();
}

void TalentTriggerUIComp::OnClick() {
  const Talent* talent = TalentTree::instance().GetTalentByType(talent_type_);
  if (talent) item_tips_.Show(Localized(talent->levelConfig().Desc));
}

void TalentTriggerUIComp::SetShown(std::string_view path, bool isShown) const {
  root_->Need(path)->SetActive(isShown);
}

void TalentTriggerUIComp::ShowCount(std::string_view path, int cur, int max) const {
  // A maximum of 0 counts as full, which avoids a division by zero; 3 of 4 fills 0.75.
  root_->Need<Image>(path)->fill = max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 1;
  SetText(root_->Need("ProgressTxt"), FormatText("{0}/{1}", cur, max));
}

void TalentTriggerUIComp::ShowCharged(bool isCharged) const {
  if (full_effect_) full_effect_->SetActive(isCharged);
  SEventSystem::Instance().Publish(EventID::ENABLE_RELOAD_EFFECT, isCharged);
}

void TalentTriggerUIComp::PlayChargedSound() { PlaySound(GlobalConfig::TALENT_TRIGGER_AUDIO_ID); }

}  // namespace tolvane
