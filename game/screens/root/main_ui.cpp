// The touch pad and the reticle. The router is in main_ui_router.cpp.

#include "game/screens/root/main_ui.h"

#include "engine/core/time.h"
#include "engine/ui/rect.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/panels/ui_event_listener.h"
#include "game/core/archive/archive.h"
#include "game/core/event_id.h"
#include "game/core/flow/game.h"
#include "game/daily/guide/guide_system.h"
#include "game/player/aim/aim_point.h"
#include "game/player/aim/aim_ranger.h"
#include "game/screens/home/start_ui.h"
#include "game/screens/ui_system.h"
#include "game/store/analytics/analyse_sdk.h"
#include "game/store/analytics/analyze_id.h"

namespace tolvane {
namespace {

// The gap between two taps must be strictly shorter than this.
constexpr float kDoubleTapSeconds = 0.2f;

}  // namespace

void MainUI::OnInit() {
  SEventSystem& bus = SEventSystem::Instance();
  bus.Subscribe(EventID::AIM_MOVE, this, &MainUI::OnAimMove);
  bus.Subscribe(EventID::ACTIVE_GUN_CHNAGE, this, &MainUI::OnActiveGunChange);
  bus.Subscribe(EventID::GAME_REVIVE, this, &MainUI::OnRevive);
}

void MainUI::OnCreate() {
  TouchPad = ui_obj_->Need("TouchPad");
  const Handle<UIEventListener> pad = UIEventListener::Get(TouchPad);
  pad->onPointerDown = [this](NodeRef, const Pointer& pointer) { OnTouchDown(pointer); };
  pad->onPointerUp = [this](NodeRef, const Pointer& pointer) { OnTouchUp(pointer); };
  pad->onClick = [this](NodeRef, const Pointer&) { OnClick(); };
  pad->onDrag = [this](NodeRef, const Pointer& pointer) {
    if (onMoveAim) onMoveAim(pointer.delta);
  };

  // The reticle is looked up once and kept as handles; it starts hidden, and StartPlay or
  // ShowBattleUI shows it.
  const NodeRef aim = ui_obj_->Need("Aim");
  aim_ = aim->Need<Rect>();
  aim_parent_ = aim->Parent()->Need<Rect>();
  // May stay empty here; OnActiveGunChange or CreateAim fills it later.
  aim_ranger_ = aim->Get<AimRanger>();
  aim->SetActive(false);
  aimPoint = aim->Need("AimPoint")->GetOrAdd<AimPoint>();
  aimPoint->OnCreate(aim_);
}

void MainUI::OnOpen() {
  UISystem::instance().Open(UIID::ASSETSUI);
  UISystem::instance().Open(UIID::MESSAGEUI);
}

void MainUI::StartPlay() {
  SEventSystem::Instance().Publish(EventID::GAME_START_PLAY);
  aim_->node().SetActive(true);
  if (onMoveAim) onMoveAim(Vec2(0));
  GuideSystem::instance().ReportMoment(FunnelMoment::BattleStarted);
  const Archive& archive = Archive::Instance();
  AnalyseSDK::Event(AnalyzeID::LEVEL_ENTERBATTLE_NUM, archive.startDate + "_" + archive.timeZone);
}

// Outside battle a press first tries to start one, unless the start page is still opening or
// closing; the same press then goes on to take the trigger. The finger is recorded last, because
// IsBattle forgets the held finger and would wipe it if the battle screen opened during the start.
void MainUI::OnTouchDown(const Pointer& pointer) {
  if (!Game::instance().isBattle) {
    if (UISystem::startui().IsOpeningOrClosing()) return;
    OnMaskImgClick();
  }
  // One finger holds the trigger at a time: with finger 0 down, a press of finger 1 ends here and
  // does not fire onTouchDown again.
  if (touch_finger_) return;
  if (onTouchDown) onTouchDown();
  touch_finger_ = pointer.id;
}

// The trigger is let go only when no finger is recorded as holding it. If finger 0 holds and
// finger 1 lifts, the ids differ and nothing happens; when finger 0 lifts, the record is cleared
// and the trigger released. With no holder recorded, as after IsBattle, a lift also releases.
void MainUI::OnTouchUp(const Pointer& pointer) {
  if (touch_finger_ == pointer.id) touch_finger_.reset();
  if (!touch_finger_) ReleaseTrigger();
}

void MainUI::OnClick() {
  // Taps outside battle leave last_tap_time_ alone, so they cannot form a pair with the first tap
  // in battle.
  if (!onDoubleClick || !Game::instance().isBattle) return;
  // The exchange stores this tap's time and hands back the one before. Taps at 10.0 and 10.15
  // seconds differ by 0.15, under the limit, and count as a double tap; taps at 10.0 and 10.5 do
  // not.
  const float previous = std::exchange(last_tap_time_, Time::RealNow());
  if (last_tap_time_ - previous < kDoubleTapSeconds) onDoubleClick();
}

// The event carries a screen point, while the reticle is placed in its parent's space, hence the
// conversion through the parent's rectangle.
void MainUI::OnAimMove(Vec2 screenPoint) { aim_->SetPos(aim_parent_->ScreenToLocal(screenPoint)); }

void MainUI::OnActiveGunChange() {
  if (!aim_ranger_) aim_ranger_ = aim_->node().Add<AimRanger>();
}

// The new circle's ranger replaces the one held so far, so OnActiveGunChange finds the handle
// filled and adds none to the reticle's own node.
Handle<AimRanger> MainUI::CreateAim(std::string_view aimPath, std::string_view aim) {
  const NodeRef circle = ResourceManager::instance().Instantiate(aimPath, aim, &aim_->node());
  aim_ranger_ = circle->GetOrAdd<AimRanger>();
  aim_ranger_->OnCreate(Rect::Of(*circle));
  return aim_ranger_;
}

}  // namespace tolvane
