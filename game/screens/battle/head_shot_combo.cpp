/*
 * Keeps a badge with the head-shot count on screen by restarting a half-second countdown at each
 * kill. The per-frame tick runs the countdown down and plays the leaving clip once, as it crosses
 * zero.
 */
#include "game/screens/battle/head_shot_combo.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/ui/ui_group.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster_manager.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {

void HeadShotCombo::Init() {
  combe_time_ = 0;
  head_shot_obj_->SetActive(false);
  UIEffect::instance().Show(head_shot_obj_->Need("bg/icon/Effect"), "Headshot_UI");
}

void HeadShotCombo::OnHeadShot() {
  constexpr float kStaySeconds = 0.5f;
  // At 0 or below the badge is hidden or already leaving. While time is left it stays active, and
  // only the spawn clip plays again.
  if (combe_time_ <= 0) {
    // Showing it afresh stops the leaving clip and sets the sparks off again.
    head_shot_obj_->SetActive(false);
    head_shot_obj_->SetActive(true);
    head_shot_obj_->Need<UiGroup>()->alpha = 1;
  }
  head_shot_obj_->Need<ClipPlayer>()->Play("HeadShotSpawn");
  combe_time_ = kStaySeconds;
  const int count = Game::instance().cur_level().monster_manager().headShotCount();
  SetText(head_shot_obj_->Need("bg/icon/combeNum"), FormatText("x{0}", count));
}

void HeadShotCombo::Tick() {
  // Without this return the leaving clip would restart on each later frame.
  if (combe_time_ <= 0) return;
  combe_time_ -= Time::Delta();
  if (combe_time_ <= 0) head_shot_obj_->Need<ClipPlayer>()->Play("HeadShotHide");
}

}  // namespace tolvane
