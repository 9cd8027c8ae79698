/*
 * Scales an icon up and back with a two-leg yoyo tween.
 */
#include "game/screens/battle/icon_pop.h"

#include "engine/motion/node_tweens.h"
#include "engine/scene/node.h"

namespace tolvane {

void PopIcon(NodeRef icon, float scale, Clock clock) {
  constexpr float kLegSeconds = 0.1f;
  Tween::KillAll(icon);
  // A pop cut short would otherwise leave its size as the next one's start.
  icon->SetLocalScale(Vec3(1));
  TweenScale(icon, Vec3(scale), kLegSeconds).WithEase(Ease::Linear).Loops(2, Loop::Yoyo).OnClock(clock);
}

}  // namespace tolvane
