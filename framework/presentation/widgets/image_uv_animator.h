#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace engine {
class Material;
}

namespace vantrobe {

// Scrolls the picture of its node's graphic on game time. An offset that leaves `min` to `max` starts
// again from the other end.
class ImageUVAnimator final : public Component {
  COMPONENT(ImageUVAnimator)

 public:
  bool isIndependent = false;  // off: everything that shares the material scrolls along
  Vec2 min, max, changePerSec;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::shared_ptr<Material> material_;
};

}  // namespace vantrobe
