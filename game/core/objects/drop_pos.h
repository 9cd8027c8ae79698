#pragma once

#include "engine/core/handle.h"
#include "engine/math/math.h"
#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

// The world points, in front of the game camera, at which flying items meet their HUD counters.
class DropPos : public Singleton<DropPos> {
 public:
  void Create(NodeRef cameraRoot);

  Vec3 CoinPos() const;
  Vec3 HpPos() const;
  Vec3 SecPos() const;

 private:
  NodeRef root_, coin_, hp_, sec_;
};

}  // namespace tolvane
