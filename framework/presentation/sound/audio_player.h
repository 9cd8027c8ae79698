#pragma once

#include "engine/motion/timer.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// Plays a sound on its own node each time the node is shown.
class AudioPlayer : public Component {
  COMPONENT(AudioPlayer)

 public:
  float delay = 0;  // seconds of game time
  int audioConfigID = 0;

 private:
  void OnEnabled() override;
  void OnDisabled() override { pending_.Cancel(); }
  void Play();

  Timer pending_;
};

}  // namespace vantrobe
