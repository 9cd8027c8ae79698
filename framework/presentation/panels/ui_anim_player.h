#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// Plays a panel's open and close clips on its node's ClipPlayer and reports their ends. A close clip
// may raise "CloseComplete" early, to let the next panel in while it finishes.
class UIAnimPlayer : public Component {
  COMPONENT(UIAnimPlayer)

 public:
  static constexpr std::string_view HIDE_EVENT = "Hide";
  static constexpr std::string_view OPEN_COMPLETE_EVENT = "OpenComplete";
  static constexpr std::string_view CLOSE_COMPLETE_EVENT = "CloseComplete";

  void PlayOpenAnim() { Play(openAnim, OPEN_COMPLETE_EVENT); }
  // The node is deactivated at the end.
  void PlayCloseAnim() { Play(closeAnim, HIDE_EVENT); }

  // Clip names. Without one, the end is reported at once.
  std::string openAnim, closeAnim;
  Signal<> onOpenComplete, onHide, onCloseComplete;

 private:
  void OnCreated() override;
  void Play(const std::string& clip, std::string_view endEvent);
  void OnAnimEvent(std::string_view ev);
};

}  // namespace vantrobe
