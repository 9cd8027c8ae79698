#pragma once

#include "engine/core/handle.h"
#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

// The gun showcase of the popups: one gun at a time, turning in front of the gun-model camera with the glow
// of its talents. "UI/Scenes/GunModelPos" places it about screen pixel 540, 1360, within 900 x 360.
class ShowGunModel : public Singleton<ShowGunModel> {
 public:
  static constexpr float kTurnSeconds = 10;

  void Create(NodeRef ModelCamera);

  // A gun's model and glows are made at its first showing and kept.
  void ChangeModel(int gunid);
  void HideModel();
  // The showcase is drawn over every popup, so one that opens above an offer puts it aside meanwhile.
  void SetCovered(bool isCovered);
  // The gun stays, at its present angle.
  void KillAnim();
  // Frees the model shown last; it is made anew when its gun is next shown.
  void Destroy();

  // Turns any node about its upright axis for ever, once in `speed` seconds; clockwise from above with `anc`.
  void PlayRotate(NodeRef pos, float speed, bool anc);

 private:
  void LoadModel();
  void PlayEffect() const;

  int curgun_id_ = 0;
  NodeRef parent_;     // a child for each gun
  NodeRef model_pos_;  // that of the gun shown last
  NodeRef model_obj_;  // its model
};

}  // namespace tolvane
