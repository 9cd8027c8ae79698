#pragma once

#include <functional>
#include <string>

#include "engine/animation/clip_event.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

class EffectPlayerManager;

// Sits beside a model's Animator or ClipPlayer and turns its events into sounds, effects and calls to the
// model's owner.
class ActionEventor : public Component, public ClipListener {
  COMPONENT(ActionEventor)

 public:
  void AnimPlayAudio(int id);
  void AnimPlayEffect(int id);
  void AnimStopEffect(int id);
  void AnimFireEvent(const std::string& eventName);

  // The one handler of named events. It may replace or clear itself while it runs.
  std::function<void(const std::string&)> onAnimEvent;
  bool enableAnimEvent = true;
  // Installs a resource loader, so that the model can be tried in a scene without the game's start-up.
  bool isTest = false;

 private:
  void OnStart() override;
  void OnClipEvent(const ClipEvent& event) override;
  EffectPlayerManager& Effects();
};

}  // namespace vantrobe
