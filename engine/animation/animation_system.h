#pragma once

#include "engine/core/service.h"
#include "engine/scene/running_list.h"

namespace engine {

class ClipDriver;

// Plays the clips of every running Animator and ClipPlayer, drawn or not. It steps after the game's
// update, so a trigger takes effect in the frame that set it.
class AnimationSystem : public Service<AnimationSystem> {
 public:
  void Add(ClipDriver& driver);
  void Step();

 private:
  RunningList<ClipDriver> drivers_;
};

}  // namespace engine
