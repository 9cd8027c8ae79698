#pragma once

#include "engine/assets/assets.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "framework/base.h"
#include "framework/core/time/cd.h"

namespace engine {
class Template;
}

namespace vantrobe {

// Keeps a blob shadow on the ground below a node, probing for the ground only now and then.
class CircleShadowCaster : public Component {
  COMPONENT(CircleShadowCaster)

 public:
  float maxRaycastDistance = 30;
  float castInterval = 0.2f;  // seconds
  Vec3 castStartOffset{0, 1, 0};
  float heightOffset = 0.05f;
  LayerMask groundLayer;
  Asset<Template> shadowPrefab;

  NodeRef followTarget;
  // Lets the shadow appear; it is cleared at the start, and does not hide a shadow that shows.
  bool showShadow = false;

 private:
  void OnStart() override;
  void OnAfterFrame() override;
  void CastToGround();

  bool is_on_ground_ = true;
  float ground_y_ = 0;
  CD cast_cd_;
  NodeRef shadow_obj_;
};

}  // namespace vantrobe
