#pragma once

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

// A component that can be seen. While it runs, each camera whose mask has its node's layer draws it,
// unless it lies below a drawable that draws its own descendants (a canvas), which then calls Draw.
class Drawable : public Component {
 public:
  // Records what to draw. It may be called several times a frame or never, so it changes nothing that
  // the game can see.
  virtual void Draw(Painter& painter) = 0;
  // For culling and sorting. When empty, it is always drawn, and sorted by its node's position.
  virtual Bounds WorldBounds() const { return {}; }
  // True when cameras are to leave everything below its node to it.
  virtual bool DrawsDescendants() const { return false; }

  void ListFields(FieldList& fields) override;

  // A camera draws solid meshes first, then the rest by rising order, and within one order far to near.
  int sortingOrder = 0;
};

}  // namespace engine
