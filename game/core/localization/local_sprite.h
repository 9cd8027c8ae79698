#pragma once

#include <string>

#include "game/core/localization/local_component.h"

namespace tolvane {

// Shows the picture that a key's translation names ("folder*name") in the node's image or sprite renderer.
class LocalSprite : public LocalComponent {
  COMPONENT(LocalSprite)
 public:
  std::string key;

 private:
  void Show() override;
};

}  // namespace tolvane
