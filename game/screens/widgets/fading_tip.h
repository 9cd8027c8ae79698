#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/base.h"

namespace tolvane {

// A bubble that explains something, which stays for two seconds of game time and fades during the third.
class FadingTip {
 public:
  // `root` has a UiGroup and the text "txt". It starts hidden.
  void Create(NodeRef root);
  // Starts afresh if it is showing.
  void Show(std::string text);
  // First moves to `offset` pixels from `item`, as its child.
  void ShowAt(NodeRef item, Vec3 offset, std::string text);
  void Hide();

  NodeRef root() const { return root_; }

 private:
  NodeRef root_;
};

}  // namespace tolvane
