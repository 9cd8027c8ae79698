#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/handle.h"

namespace engine {

// The values of everything that some clips animate below one node, and the rest pose that they vary.
class Pose {
 public:
  // For each track of a clip, the slot that it drives.
  using Binding = std::vector<int>;

  // Finds the tracks' nodes and fields, logging those that are missing. How a thing stands when it is
  // first bound is its rest pose.
  Binding Bind(Node& root, const AnimationClip& clip);

  // Takes the values of `clip` at `time`; what it does not animate is at rest.
  void Sample(const AnimationClip& clip, const Binding& binding, float time);
  // Keeps the present values, to fade from.
  void Remember();
  // Moves the sampled values toward the remembered ones: 1 is all the way.
  void MixInRemembered(float weight);

  // Set the nodes: all of them, or only what one clip animates.
  void Apply();
  void Apply(const Binding& binding);

 private:
  static constexpr int kUnbound = -1;

  struct Slot {
    Track::Property property{};
    NodeRef node;
    Handle<Component> component;
    void* field = nullptr;
    int floatCount = 0;  // in the field; 0 for a bool
    Vec3 restVector;
    Quat restRotation;
    // Layout moves a UI rectangle too, so its rest is wherever it is without the offset last applied.
    bool isLaidOut = false;
    Vec3 appliedOffset;
    Vec4 neutral, value, remembered;
  };

  int BindTrack(Node& root, const Track& track);
  static bool FindField(const Track& track, Slot& slot);
  static void CaptureRest(Slot& slot);
  static void Write(Slot& slot);

  std::vector<Slot> slots_;
};

}  // namespace engine
