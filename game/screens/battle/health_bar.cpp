/*
 * Draws health with two bars and a marker: one bar jumps to the new value while the other glides
 * to it, and the sign of the change decides which does which. Each refresh first kills the running
 * glides, so that an older target cannot overwrite the new one. The marker glides or jumps
 * together with the slower bar.
 */
#include "game/screens/battle/health_bar.h"

#include "engine/motion/node_tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/platform/platform.h"
#include "game/screens/battle/icon_pop.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr Vec3 kHpBeginPos{-453, 0, 0}, kHpEndPos{453, 0, 0};
constexpr float kHpGlideSeconds = 0.5f;
constexpr float kHeartPopScale = 1.5f, kHealSparkleSeconds = 1;

}  // namespace

HealthBar::HealthBar(NodeRef root)
    : cur_hp_img_(root->Need<Image>("curHp")),
      loss_hp_slider_(root->Need<Slider>("lossHp")),
      hp_icon_(root->Need("icon")),
      hp_progress_icon_(root->Need("progress")) {}

void HealthBar::LifeRefresh(float fraction, int change) {
  Tween::KillAll(cur_hp_img_);
  Tween::KillAll(loss_hp_slider_);
  if (change > 0) return ShowHeal(fraction);
  ShowLoss(fraction);
  if (change < 0) Platform::instance().Vibrate();
}

void HealthBar::ShowLoss(float fraction) {
  // A trail cut short by the next hit goes on from where it stands. A value at or above the trail
  // is set at once.
  const bool glides = fraction < loss_hp_slider_->Value();
  if (glides) {
    TweenValue(loss_hp_slider_, fraction, kHpGlideSeconds);
  } else {
    loss_hp_slider_->SetValue(fraction);
  }
  MoveMarker(fraction, glides);
  cur_hp_img_->fill = fraction;
}

void HealthBar::ShowHeal(float fraction) {
  const bool glides = fraction > cur_hp_img_->fill;
  if (glides) {
    TweenFill(cur_hp_img_, fraction, kHpGlideSeconds);
  } else {
    cur_hp_img_->fill = fraction;
  }
  MoveMarker(fraction, glides);
  loss_hp_slider_->SetValue(fraction);

  // Heals in quick succession share one pop and one sparkle, though each plays the sound.
  if (!Tween::IsTweening(hp_icon_)) {
    UIEffect::instance().Show(cur_hp_img_->node().Need("Effect"), "Blood", kHealSparkleSeconds);
    PopIcon(hp_icon_, kHeartPopScale);
  }
  PlaySound(AudioID::SOUND_RECOVER01);
}

void HealthBar::MoveMarker(float fraction, bool glides) {
  // Half health, 0.5, puts the marker at x = 0, midway between -453 and 453.
  const Vec3 place = Lerp(kHpBeginPos, kHpEndPos, fraction);
  Tween::KillAll(hp_progress_icon_);
  if (glides) {
    TweenLocalPosition(hp_progress_icon_, place, kHpGlideSeconds);
  } else {
    hp_progress_icon_->SetLocalPosition(place);
  }
}

}  // namespace tolvane
