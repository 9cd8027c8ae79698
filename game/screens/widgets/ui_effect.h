#pragma once

#include <string_view>

#include "game/base.h"

namespace tolvane {

// Shows the templates of "Effects/UI" under nodes of a screen. Each is made once for its root, kept as
// that root's child and only switched from then on. Both calls return it, or none if there is no template.
class UIEffect {
 public:
  static constexpr std::string_view path = "Effects/UI";
  static const UIEffect& instance();

  // With `exTime` above 0 it hides again after that many seconds of game time. An effect that already
  // shows is left as it is.
  NodeRef Show(NodeRef Root, std::string_view Name, float exTime = 0) const;
  NodeRef Hide(NodeRef Root, std::string_view Name) const;

 private:
  UIEffect() = default;
};

}  // namespace tolvane
