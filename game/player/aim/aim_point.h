#pragma once

#include "engine/scene/component.h"
#include "framework/core/events/s_event_system.h"
#include "game/base.h"
#include "game/player/aim/spread_widget.h"

namespace engine {
class Image;
class Rect;
class Text;
class UiGroup;
}  // namespace engine

namespace tolvane {

class GunBase;

// The crosshair (UI/Aim/Crosshair): widens with each shot and falls back after a pause, marks targets and
// hits, warns of a scatter gun's range and swaps to the grenade reticle. It has no say in what is hit.
class AimPoint final : public Component {
  COMPONENT(AimPoint)

 public:
  // `root` is the parent of the node "AimPoint".
  void OnCreate(Handle<Rect> root);
  void OnRefresh();
  void OnFire();
  // Says how much of its damage a scatter gun loses at that horizontal distance.
  void GetDistanceTips(float distance);
  void OnPullGrenade();
  void OnThrowGrenade();

 private:
  void OnUpdate() override;
  void AimPointInit(const GunBase& gun);
  void FlashHit();

  NodeRef gun_range_, special_range_, g_range_;
  Handle<Image> red_point_;
  Handle<UiGroup> red_bg_;
  Handle<Text> distance_tips_;
  SEventRegister events_;

  const GunBase* gun_ = nullptr;  // in hand at the last refresh
  SpreadWidget spread_;
  float wait_cd_ = 0;     // seconds until the spread falls back
  bool is_fire_ = false;  // that pause is running
};

}  // namespace tolvane
