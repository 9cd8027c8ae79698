#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

// For bringing up the SDK on a device: a button for each ad and login call, and the latest notices.
// The game never shows it; put UI/Store/SdkTestPage under the canvas to use it.
class FeltricTestPage final : public Component {
  COMPONENT(FeltricTestPage)

 private:
  void OnStart() override;
  void AddButtons();
  void Note(std::string line);

  std::deque<std::string> notices_;
};

}  // namespace tolvane
