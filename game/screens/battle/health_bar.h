#pragma once

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/base.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace tolvane {

// The player's health. Damage drops the fill at once and a pale trail follows it; healing does the reverse.
class HealthBar {
 public:
  explicit HealthBar(NodeRef root);

  // `fraction` is of the full health; `change` is what led to it, or 0 for a plain refresh.
  void LifeRefresh(float fraction, int change);

 private:
  void ShowLoss(float fraction);
  void ShowHeal(float fraction);
  void MoveMarker(float fraction, bool glides);

  Handle<Image> cur_hp_img_;
  Handle<Slider> loss_hp_slider_;
  NodeRef hp_icon_, hp_progress_icon_;
};

}  // namespace tolvane
