/*
 * Picks a material at the start and then moves its texture offset on each update, each axis for
 * itself. Without a graphic there is no material, and updates do nothing.
 */
#include "framework/presentation/widgets/image_uv_animator.h"

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/scene/define_component.h"
#include "engine/ui/graphic.h"

namespace vantrobe {

DEFINE_COMPONENT(ImageUVAnimator, Component, isIndependent, min, max, changePerSec);

void ImageUVAnimator::OnStart() {
  const Handle<Graphic> graphic = node().Get<Graphic>();
  if (!graphic) return;
  const bool isShared = !isIndependent && graphic->material;
  material_ = isShared ? Material::Shared(graphic->material) : Material::OwnCopy(graphic->material);
}

void ImageUVAnimator::OnUpdate() {
  if (!material_) return;
  for (const int axis : {0, 1}) {
    const float offset = material_->textureOffset[axis] + changePerSec[axis] * Time::Delta();
    // The overshoot is dropped: with a range of 0 to 1, an offset of 1.02 becomes 0.
    material_->textureOffset[axis] = offset < min[axis] ? max[axis] : offset > max[axis] ? min[axis] : offset;
  }
}

}  // namespace vantrobe
