#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_event.h"
#include "engine/animation/track.h"

namespace engine {

// A motion with its events. Times within it are fractions, so it can be reused at another length.
struct AnimationClip {
  // Adds the tracks and events written in a <Clip>'s text. Throws ContentError.
  void ReadLines(std::string_view text, SourceLine where);
  // It comes after the events that already have that time.
  void AddEvent(ClipEvent event);
  bool HasEvent(std::string_view text) const;

  std::string name;
  float length = 1;  // seconds, above 0
  bool loops = false;
  bool startsAnywhere = false;    // keeps a crowd from marching in step
  std::string speedParameter;     // the Animator float that scales its speed, if any
  std::vector<Track> tracks;      // of two that animate the same thing the later wins
  std::vector<ClipEvent> events;  // in order of time
};

}  // namespace engine
