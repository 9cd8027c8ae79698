#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

namespace tolvane {

// The clip count of the gun in hand, and the reload button that it sits on.
class AmmoDisplay {
 public:
  explicit AmmoDisplay(NodeRef root);

  void Init();
  void OnBulletChange();
  void OnFire();
  // Ignored with a full clip, the gatling, the grenade hand, or a reload that was already asked for.
  void OnReloadClick();
  void OnReloadComplete();
  // After a weapon button: reloading if the gun is or its clip is empty, at rest otherwise.
  void FollowGunInHand();
  // Marks the button while a charged talent waits for a reload.
  void OnEnableReloadEffect(bool show);

 private:
  void OnReloading();
  void StopTurning();

  NodeRef reload_btn_, reload_effect_;
  Handle<ClipPlayer> reload_anim_;
  Handle<Text> reload_ammo_;
  int cur_bullets_ = 0, max_bullets_ = 0;
  bool is_reloading_ = false;  // by request; an empty clip's reload does not set it
};

}  // namespace tolvane
