#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/element.h"
#include "engine/math/math.h"
#include "engine/motion/ease.h"

namespace engine {

// One property of one node over the course of a clip.
struct Track {
  // Position and rotation (Euler degrees) are offsets from the node's rest pose and scale is a factor
  // on it. Active and a component's field are absolute.
  enum class Property { Position, Rotation, Scale, Active, Field };
  static constexpr int kAllAxes = -1;

  struct Key {
    float time = 0;  // as a fraction of the clip
    Vec4 value;
    Vec4 slope;  // of the smooth curve, per clip length
    // How the value arrives at this key: in a jump, by an ease, or else on the smooth curve.
    bool jumps = false;
    std::optional<Ease> ease;
  };

  // Reads a line such as "[L|R] Thigh: rotation.x 30 -30 shift .5", which makes one track or a mirrored
  // pair. Throws ContentError.
  static std::vector<Track> Parse(std::string_view line, bool loops, const SourceLine& where);

  Vec4 Sample(float time) const;

  std::string target;       // a descendant's name, a path, or "." for the animated node itself
  bool isOptional = false;  // models without that node are no mistake
  Property property = Property::Position;
  std::string component, field;
  int axis = kAllAxes;

  std::vector<Key> keys;  // ascending; a looping track's keys reach past both ends of the clip
  float shift = 0;        // how far it lags behind the clip
  bool isReversed = false;
  SourceLine where;
};

}  // namespace engine
