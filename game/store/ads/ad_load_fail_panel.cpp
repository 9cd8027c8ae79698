/*
 * Freezes the game behind a countdown and, when it ends, grants the Gatlin and uses up one free
 * turn. ShowGatlinFail starts the cycle; the countdown's callback gives the reward, saves the
 * archive and lets time run again. Create must run before it.
 */
#include "game/store/ads/ad_load_fail_panel.h"

#include "engine/motion/node_tweens.h"
#include "engine/scene/node.h"
#include "framework/presentation/widgets/count_down_text.h"
#include "game/core/archive/archive.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {
namespace {

constexpr int kWaitSeconds = 10;
constexpr float kPopScale = 0.1f, kPopTime = 0.2f;

}  // namespace

void AdLoadFailPanel::Create(NodeRef root) {
  ad_load_fail_panel_ = root;
  gatlin_ad_bg_ = root->Need("Panel");
  gatlin_ad_obj_ = gatlin_ad_bg_->Need("GatlinLoading");
  count_down_ = gatlin_ad_obj_->Need("count/time")->Add<CountDownText>();
  // Captures this, so the panel must stay in place while the countdown can finish.
  count_down_->onComplete = [this] { OnShowComplete(); };
  Init();
}

void AdLoadFailPanel::Init() {
  ad_load_fail_panel_->SetActive(false);
  gatlin_ad_obj_->SetActive(false);
}

void AdLoadFailPanel::ShowGatlinFail() {
  if (Archive::Instance().freeGatlinNum <= 0) return;
  gatlin_ad_bg_->SetLocalScale({kPopScale, kPopScale, 1});
  // Open() below stops game time, in which this pop would never advance.
  TweenScale(gatlin_ad_bg_, Vec3(1), kPopTime).OnClock(Clock::Real);
  gatlin_ad_obj_->SetActive(true);
  count_down_->CountDown(kWaitSeconds, /*delay_seconds=*/true);
  Open();
}

void AdLoadFailPanel::OnShowComplete() {
  gatlin_ad_obj_->SetActive(false);
  UISystem::battleui().GetGatlin();
  // Counted down only once the wait is over, and before Save() so that the stored number includes
  // it.
  --Archive::Instance().freeGatlinNum;
  Archive::Instance().Save();
  Close();
}

void AdLoadFailPanel::Open() {
  ad_load_fail_panel_->SetActive(true);
  Time::SetScale(0);
}

void AdLoadFailPanel::Close() {
  ad_load_fail_panel_->SetActive(false);
  Time::SetScale(1);
}

}  // namespace tolvane
