#pragma once

#include <string>

namespace engine {

// Something that happens at a moment of a clip.
struct ClipEvent {
  enum class Kind { Named, Sound, Effect, StopEffect };

  Kind kind = Kind::Named;
  float time = 0;    // as a fraction of the clip: 1 is its end
  std::string text;  // of a named event
  int id = 0;        // of the sound or effect
};

// Components with this interface hear the events of the Animator or ClipPlayer on their own node.
// A listener may do anything: set triggers, play another clip, hide or destroy the node.
class ClipListener {
 public:
  virtual void OnClipEvent(const ClipEvent& event) = 0;

 protected:
  ~ClipListener() = default;
};

}  // namespace engine
