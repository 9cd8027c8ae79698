#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/math/math.h"
#include "framework/presentation/panels/ui_base.h"
#include "game/base.h"

namespace engine {
class Rect;
struct Pointer;
}  // namespace engine

namespace tolvane {

class AimPoint;
class AimRanger;

enum class EnumOpenUI { None, StartUI, GrowUI, TalentUI, ShopUI };

// The root screen, open for the whole run below all others: the touch pad, the reticle, and the router
// through which every change of page goes. Pages share one order, so opening one closes the last.
class MainUI : public UIBase {
 public:
  void ShowStartUI();
  void ShowGrowUI();
  void ShowTalentUI();
  void ShowShopUI();
  void ShowTaskUI();
  void ShowBattleUI();
  void ShowFailedUI();
  void ShowBranchFailed();
  void ShowSuccessUI();

  // Starts the battle, if the game is ready for one.
  void StartPlay();
  void OnMaskImgClick() { StartPlay(); }

  // A gun's spread circle, made from its template under the reticle.
  Handle<AimRanger> CreateAim(std::string_view aimPath, std::string_view aim);

  // Lets go of the trigger, whatever the fingers do.
  void ReleaseTrigger() const {
    if (onTouchUp) onTouchUp();
  }

  std::function<void()> onTouchDown, onTouchUp;  // of the first finger on the pad
  std::function<void()> onDoubleClick;           // in battle only
  std::function<void(Vec2)> onMoveAim;           // any finger's drag, in screen pixels

  NodeRef TouchPad;
  Handle<AimPoint> aimPoint;
  EnumOpenUI nowOpenUI = EnumOpenUI::None, lastOpenUI = EnumOpenUI::None;

 private:
  void OnInit() override;
  void OnCreate() override;
  void OnOpen() override;

  void OnTouchDown(const Pointer& pointer);
  void OnTouchUp(const Pointer& pointer);
  void OnClick();
  void OnAimMove(Vec2 screenPoint);
  void OnActiveGunChange();
  void OnRevive();

  void IsBattle(bool battle);
  void ShowMenuPage(EnumOpenUI page, int uiid);
  void LeaveBattle();

  Handle<Rect> aim_, aim_parent_;
  Handle<AimRanger> aim_ranger_;
  std::optional<int> touch_finger_;  // the one that holds the trigger
  float last_tap_time_ = 0;          // real seconds
};

}  // namespace tolvane
