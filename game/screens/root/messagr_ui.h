#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/motion/tween.h"
#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace engine {
class UiGroup;
}

namespace tolvane {

class AdLoadFailPanel;
class BranchLevelEndPanel;
class BranchLevelTipPanel;
class FailedBranchPanel;
class GetPanel;
class GiftBag;
class NewTalentPanel;
class NewWeaponPanel;
class SetPanel;
class SingInPanel;
class SubscribePanel;
class TaskCompleteTipPanel;
class TrialTalentPanel;
class TrialWeaponPanel;
class VerifyPanel;

// The popup hub, open for the whole run above the pages. It owns the popups, and itself shows the floating
// tip, the cover over a level's loading and the rating prompt.
class MessagrUI : public UIBase {
 public:
  // How long a tip floats.
  static constexpr float kTipSeconds = 0.8f;

  MessagrUI();
  ~MessagrUI() override;

  SetPanel& setPanel();
  GiftBag& giftBag();
  NewWeaponPanel& newWeaponPanel();
  TrialWeaponPanel& trialWeaponPanel();
  GetPanel& getPanel();
  AdLoadFailPanel& adLoadFailPanel();
  NewTalentPanel& newTalantPanel();
  TrialTalentPanel& trialTalentPanel();
  TaskCompleteTipPanel& taskCompleteTipPanel();
  VerifyPanel& verifyPanel();
  SingInPanel& singInPanel();
  BranchLevelTipPanel& branchLevelTipPanel();
  FailedBranchPanel& failedBranchPanel();
  BranchLevelEndPanel& branchLevelEndPanel();
  SubscribePanel& subscribePanel();

  // Dropped while another tip floats. The tip while it floats; none when dropped.
  NodeRef ShowTips(std::string str, float seconds = kTipSeconds);
  bool IsTipFree() const { return !floating_tip_; }
  // The offers that follow a level, of which the first that opens keeps the others back.
  void CheckShowPanel(bool isPass);
  void GuideEvaluation();
  // Flashes the loading cover, which fades at once.
  void LoadingAnim();
  // Hides every popup but the talent trial and those of branch levels.
  void AllClose();
  // A copy of a template, stretched over `parent`.
  static NodeRef CreatePanel(std::string_view path, std::string_view name, NodeRef parent);

  // An automatic offer has been shown since the last battle began, or none may be.
  bool isShow = false;
  NodeRef triplePanel;

 private:
  struct Popups;

  void OnCreate() override;
  void OnOpen() override { isShow = false; }
  void OnTick() override;

  void BindPopups();
  void GoEvaluation(bool isGo);
  void OnOpenLoading();
  void OnCloseLoading();
  void ShowCover();
  void FadeCover(float seconds, std::function<void()> onGone = {});

  std::unique_ptr<Popups> popups_;
  NodeRef option_panel_, tips_panel_, evaluation_obj_;
  Handle<UiGroup> load_img_;
  Tween cover_fade_;
  NodeRef show_tips_, floating_tip_;
};

}  // namespace tolvane
