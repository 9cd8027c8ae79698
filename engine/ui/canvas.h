#pragma once

#include "engine/core/reflect.h"
#include "engine/render/drawable.h"

namespace engine {

enum class CanvasSpace { Screen, World };
ENUM_NAMES(CanvasSpace, "screen world")

// Draws everything below its node in the order of the tree: images, texts, and also models and
// particles. It is drawn by the camera whose mask has its node's layer, in the order of `sortingOrder`,
// which also decides which canvas is touched first. A canvas below another adds nothing.
//
// A screen canvas is the virtual screen, wherever its node is: the node's origin is the screen's middle
// and a unit is a pixel. A world canvas lies in its node's xy plane, is read looking along +Z, shows over
// the scene's solid things and takes no touches.
class Canvas final : public Drawable {
  COMPONENT(Canvas)

 public:
  CanvasSpace space = CanvasSpace::Screen;

  // The one that draws this node; none if there is none.
  static Handle<Canvas> Outermost(const Node& node);

  void Draw(Painter& painter) override;
  bool DrawsDescendants() const override { return true; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
};

}  // namespace engine
