#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "game/base.h"

namespace engine {
class Tween;
}

namespace tolvane {

enum class EnumGunType;

// The moving parts of the crosshair for one gun type: bars that stand off the centre by some pixels, or
// the pistol's ring, whose offset is its scale.
class SpreadWidget {
 public:
  // Shows only that type's widget below `gunRange`, at rest. A type without one shows nothing.
  void Select(NodeRef gunRange, EnumGunType type);
  // One of `steps` outwards; at the widest it pulses instead.
  void Widen(int steps, float seconds);
  // `fullSeconds` is what it takes from the widest.
  void FallBack(float fullSeconds);

 private:
  struct Style;
  struct Part {
    NodeRef node;
    Vec2 way;
    bool IsRing() const { return way == Vec2(); }
  };

  float Offset() const;
  void Place(float offset) const;
  static Tween Move(const Part& part, float offset, float seconds);
  void MaxAnim();
  void KillAnim();

  static const Style kStyles[];
  const Style* style_ = nullptr;
  std::vector<Part> parts_;
  bool is_play_aim_max_anim_ = false;
};

}  // namespace tolvane
