/*
 * Holds one action between Open and the player's answer. All three buttons end in OnConfirmGet,
 * and opening again replaces an action still waiting.
 */
#include "game/store/shop/verify_panel.h"

#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void VerifyPanel::Create(NodeRef root) {
  verify_panel_ = root;
  BindButton(root->Need("Panel/details/confirm"), [this] { OnConfirmGet(true); });
  BindButton(root->Need("Panel/details/cancel"), [this] { OnConfirmGet(false); });
  BindButton(root, [this] { OnConfirmGet(false); });
}

void VerifyPanel::Open(std::function<void()> action) {
  get_this_ = std::move(action);
  OpenPopup(verify_panel_);
}

void VerifyPanel::OnConfirmGet(bool isConfirm) {
  // Taken out before it runs, so a second tap finds nothing to run, and cancelling drops it.
  const auto action = std::exchange(get_this_, nullptr);
  if (isConfirm && action) action();
  ClosePopup(verify_panel_);
}

}  // namespace tolvane
