// What the hub shows by itself. The popups that it owns are in messagr_ui_popups.cpp.

#include "game/screens/root/messagr_ui.h"
#include "game/core/cameras/ui_camera.h"

#include "engine/core/log.h"
#include "engine/host/address_opener.h"
#include "engine/host/build_settings.h"
#include "engine/motion/node_tweens.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/cameras/ui_camera.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

// The tween in ShowTips changes only the height, from 0 to kTipEndHeight; the other two
// coordinates stay as set here.
const Vec3 kTipStart{0, 0, -3000};
constexpr float kTipEndHeight = 200;
constexpr float kCoverFadeSeconds = 0.8f, kCoverFlashSeconds = 1;

}  // namespace

void MessagrUI::OnCreate() {
  option_panel_ = ui_obj_->Need("OptionPanel");
  tips_panel_ = ui_obj_->Need("TipsPanel");
  load_img_ = ui_obj_->Need<UiGroup>("Loading");
  show_tips_ = tips_panel_->Need("Tips");
  evaluation_obj_ = option_panel_->Need("EvaluationPanel");
  BindButton(evaluation_obj_->Need("Panel/Goto"), [this] { GoEvaluation(true); });
  BindButton(evaluation_obj_->Need("Panel/Close"), [this] { GoEvaluation(false); });
  // Needs the panels and evaluation_obj_ found above, as it puts the latter in the list that
  // AllClose walks. It must in turn come before AllClose, which would otherwise find that list
  // empty.
  BindPopups();

  SEventSystem::Instance().Subscribe(EventID::ON_OPEN_LOAD_PANEL, this, &MessagrUI::OnOpenLoading);
  SEventSystem::Instance().Subscribe(EventID::ON_CLOSE_LOAD_PANEL, this, &MessagrUI::OnCloseLoading);
  // The two parents stay switched on from here, so that a popup shows as soon as its own node is
  // activated; AllClose then hides the popups one by one.
  option_panel_->SetActive(true);
  tips_panel_->SetActive(true);
  AllClose();
}

NodeRef MessagrUI::CreatePanel(std::string_view path, std::string_view name, NodeRef parent) {
  const NodeRef panel = ResourceManager::instance().Instantiate(path, name, parent);
  Rect::Of(*panel)->FillParent();
  return panel;
}

// floating_tip_ doubles as the lock: while it holds a tip, another call returns an empty node and
// its text is lost. Nothing here clears it, so the next tip depends on the handle testing empty
// once its node has been destroyed.
NodeRef MessagrUI::ShowTips(std::string str, float seconds) {
  if (floating_tip_) return {};
  const NodeRef tip = floating_tip_ = AddRow(show_tips_, tips_panel_, "Tips(Clone)");
  tip->SetLocalPosition(kTipStart);
  SetText(tip, std::move(str));
  TweenLocalY(tip, kTipEndHeight, seconds).OnComplete([tip] { tip->Destroy(); });
  return tip;
}

void MessagrUI::GuideEvaluation() {
  isShow = true;
  OpenPopup(evaluation_obj_);
}

// Both buttons of the prompt end here: either way it closes, and only a yes opens the store page
// first.
void MessagrUI::GoEvaluation(bool isGo) {
  if (isGo) {
    Log::Message("跳转评价");
    AddressOpener::Get().Open(kBuildSettings.storePage);
  }
  ClosePopup(evaluation_obj_);
}

void MessagrUI::OnOpenLoading() {
  UICamera::instance().OpenUI();
  ShowCover();
}

// The camera opened with the cover is closed only when the fade is over, since the cover still
// shows until then.
void MessagrUI::OnCloseLoading() {
  FadeCover(kCoverFadeSeconds, [] { UICamera::instance().CloseUI(); });
}

void MessagrUI::LoadingAnim() {
  ShowCover();
  FadeCover(kCoverFlashSeconds);
}

void MessagrUI::ShowCover() {
  // The fade of the last cover would take this one away while its level is still loading.
  cover_fade_.Kill();
  load_img_->alpha = 1;
  load_img_->node().SetActive(true);
}

void MessagrUI::FadeCover(float seconds, std::function<void()> onGone) {
  // Two fades must not run on one cover: both would write its alpha, and the older one's end would
  // hide it early.
  cover_fade_.Kill();
  // The callback takes the cover's handle and onGone by value, as it runs long after this call has
  // returned.
  cover_fade_ =
      TweenAlpha(load_img_, 0, seconds).WithEase(Ease::InQuart).OnComplete([cover = load_img_, onGone] {
        cover->node().SetActive(false);
        // Made opaque again only after the node is off, so the cover does not flash back at the
        // end of its fade.
        cover->alpha = 1;
        // LoadingAnim passes no callback, and calling an empty std::function throws.
        if (onGone) onGone();
      });
}

}  // namespace tolvane
