#pragma once

#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// One page of a gun carousel: the gun's model, its lock and its badges.
class GunGrow final : public Component {
  COMPONENT(GunGrow)

 public:
  void Create();
  void SetData(int id);

  // Each acts once. A page shows only the first talent glow that it finds switched on.
  void LoadModel();
  void PlayEffect();
  // Puts the gun into the detail panel and starts it turning.
  void OnSelect();

  int GunId = 0;

 private:
  void OnResetPos();
  void OnRefTips();

  NodeRef model_pos_, model_obj_;
  bool is_show_effect_ = false;
};

// The dot that stands for a page under its carousel.
class GunDotState {
 public:
  void Create(NodeRef node, int gunID);
  // `id` is the selected gun.
  void SetState(int id) const;

 private:
  NodeRef root_;
  int gun_id_ = 0;
};

}  // namespace tolvane
