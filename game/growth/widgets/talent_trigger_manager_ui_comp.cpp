/*
 * Keeps at most one talent widget current, chosen by the gun in hand. A weapon change during a
 * battle closes the current widget and picks the next one in the close callback, so the gun is
 * read when the close completes, not when the event arrives.
 */
#include "game/growth/widgets/talent_trigger_manager_ui_comp.h"

#include "game/core/flow/game.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void TalentTriggerManagerUIComp::Create(NodeRef obj) {
  SEventSystem::Instance().Subscribe(EventID::ON_WEAPON_CHANGE, [this] { Open(); });
  pistol_talent_ui_.Create(obj->Need("PistolTalent"));
  machine_gun_talent_ui_.Create(obj->Need("MachineGunTalent"));
  scatter_talent_ui_.Create(obj->Need("ScatterTalent"));
}

void TalentTriggerManagerUIComp::Open() {
  if (Game::instance().isBattle) RefreshTalentUI();
}

void TalentTriggerManagerUIComp::RefreshTalentUI() {
  if (!cur_talent_ui_) return ShowCurGunTalentUI();
  cur_talent_ui_->Close([this] { ShowCurGunTalentUI(); });
}

void TalentTriggerManagerUIComp::Close() {
  // Passing no callback also drops one still waiting from a weapon change, so no widget opens
  // after this. The pointer is cleared as well, and the next refresh goes straight to picking a
  // widget.
  if (cur_talent_ui_) std::exchange(cur_talent_ui_, nullptr)->Close(nullptr);
}

void TalentTriggerManagerUIComp::ShowCurGunTalentUI() {
  cur_talent_ui_ = WidgetOfGunInHand();
  if (cur_talent_ui_) return cur_talent_ui_->Show();
  // Without a widget nothing else here would switch off a reload mark that the previous gun's
  // widget had left on.
  SEventSystem::Instance().Publish(EventID::ENABLE_RELOAD_EFFECT, false);
}

TalentTriggerUIComp* TalentTriggerManagerUIComp::WidgetOfGunInHand() {
  const Role& role = Game::instance().role();
  if (!role.isActiveGun() || !role.activeGun()) return nullptr;
  TalentTriggerUIComp* const widgets[] = {&pistol_talent_ui_, &machine_gun_talent_ui_, &scatter_talent_ui_};
  for (TalentTriggerUIComp* widget : widgets) {
    if (widget->gunType() == role.activeGun()->config().TypeID && widget->HasTalentShow()) return widget;
  }
  return nullptr;
}

}  // namespace tolvane
