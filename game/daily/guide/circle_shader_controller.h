#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/base.h"

namespace engine {
class Material;
}

namespace tolvane {

// One guide's spotlight, on the image of its dark mask. The hole closes in on each target in turn, on real
// time, and the press on the last one ends the guide.
class CircleShaderController final : public Component {
  COMPONENT(CircleShaderController)

 public:
  // Goes on at the press instead of the click; only for controls that need no release.
  bool isTriggerMode = false;
  // The hotspots, in order. Only the current one is shown.
  std::vector<NodeRef> Targets;

 private:
  void OnEnabled() override;
  void OnStart() override;
  void OnUpdate() override;

  void TakeNextTarget();
  void PlaceHole();
  void OnBtnClick();

  NodeRef target_;
  std::size_t current_index_ = 0;  // of the next target
  float closed_ = 0;               // from 0, wide open, to 1, tight around the target
  // Where each hole starts to close: the farthest that a corner of the screen has been from a target so far.
  // It only grows, so no later hole starts nearer than an earlier one did.
  float open_radius_ = 0;
  std::shared_ptr<Material> material_;
};

}  // namespace tolvane
