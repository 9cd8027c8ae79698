#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/area.h"
#include "game/base.h"

namespace tolvane {

// Keeps a guide's hotspot on a control of another screen, wherever that screen's layout, clips or safe
// area put it, with its tip and its hand on the screen. Without the control it stays where it is.
class GuideTarget final : public Component {
  COMPONENT(GuideTarget)

 public:
  int screen = 0;       // a UIID
  std::string control;  // the end of its path; the first shown node that fits is taken

 private:
  void OnEnabled() override { OnUpdate(); }
  void OnUpdate() override;

  NodeRef FindControl() const;
  void PlaceTip(const Area& hotspot);

  NodeRef found_;
};

}  // namespace tolvane
