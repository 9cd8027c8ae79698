#pragma once

#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace engine {

class Rect;

// Which sides of a rectangle take the size of what it holds.
enum class Fit { None, Width, Height, Both };
ENUM_NAMES(Fit, "none width height both")

// Arranges the active children of its node, in sibling order, at the end of every frame and whenever a
// size is asked for. While it is disabled they stay where they are.
class Layout : public Component {
 public:
  void ListFields(FieldList& fields) override;

  Insets padding;
  Fit fit = Fit::None;

  // Brings up to date everything that bears on this rectangle's size and place.
  static void RunAbove(Rect& rect);
  // Runs the layouts on `node` and on the active nodes below it.
  static void RunBelow(Node& node);

 protected:
  using Items = std::vector<Rect*>;

  bool Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }
  // `corner` is the item's top left, measured right and down from the top left inside the padding.
  void PlaceItem(Rect& item, Vec2 corner) const;
  // How far right and down something of `size` goes to lie at `align` in `room`.
  static Vec2 Slack(Vec2 room, Vec2 size, Spot align);

 private:
  friend class UiSystem;

  void OnCreated() override;
  void OnEnabled() override;

  // `room` is the size inside the padding. The items' own layouts run between sizing and measuring.
  virtual void SizeItems(const Items&, Vec2 /*room*/) const {}
  virtual Vec2 Measure(const Items& items, Vec2 room) const = 0;
  virtual void PlaceItems(const Items&, Vec2 /*room*/) const {}

  void Run();
  Items CollectItems() const;
};

// Keeps a child out of its parent's layout: a background, a badge.
class OutsideLayout final : public Component {
  COMPONENT(OutsideLayout)
};

// Sizes its rectangle to the Text on its node, or else to the first one below it, plus the padding.
class FitText final : public Layout {
  COMPONENT(FitText)

 public:
  FitText() { fit = Fit::Both; }

 private:
  Vec2 Measure(const Items& items, Vec2 room) const override;
};

}  // namespace engine
