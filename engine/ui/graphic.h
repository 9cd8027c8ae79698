#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/ui/area.h"

namespace engine {

class Easel;
class Material;
class Rect;

// Something that a canvas paints in its node's rectangle. Its public fields are read afresh for each
// picture, so code, clips and tweens simply write them.
class Graphic : public Component {
 public:
  void ListFields(FieldList& fields) override;

  Color color;
  Asset<Material> material;
  // Its rectangle keeps touches from what lies behind, even when it is invisible.
  bool blocksTouches = false;

  Handle<Rect> GetRect() const;
  virtual void Paint(const Easel& easel, const Area& box) = 0;

 private:
  void OnCreated() override;

  mutable Handle<Rect> rect_;
};

}  // namespace engine
