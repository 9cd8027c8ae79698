/*
 * Shows a text bubble at full opacity, then lets one delayed tween fade it and switch its root
 * off. Create must come first, as the other calls use the root it stores.
 */
#include "game/screens/widgets/fading_tip.h"

#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

void FadingTip::Create(NodeRef root) {
  root_ = root;
  Hide();
}

void FadingTip::Show(std::string text) {
  constexpr float kStaySeconds = 2, kFadeSeconds = 1;
  const Handle<UiGroup> group = root_->Need<UiGroup>();
  // A fade left from an earlier Show would dim the new text and hide it too soon.
  Tween::KillAll(group);
  group->alpha = 1;
  SetText(root_->Need("txt"), std::move(text));
  root_->SetActive(true);
  TweenAlpha(group, 0, kFadeSeconds).Delay(kStaySeconds).OnComplete([root = root_] {
    root->SetActive(false);
  });
}

void FadingTip::ShowAt(NodeRef item, Vec3 offset, std::string text) {
  root_->SetParent(item, Keep::Local);
  root_->SetLocalPosition(offset);
  Show(std::move(text));
}

void FadingTip::Hide() { root_->SetActive(false); }

}  // namespace tolvane
