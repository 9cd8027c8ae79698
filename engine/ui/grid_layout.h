#pragma once

#include "engine/ui/layout.h"

namespace engine {

// Gives every item the size of a cell and fills the cells row by row from the top left.
class GridLayout final : public Layout {
  COMPONENT(GridLayout)

 public:
  Vec2 cell{100};
  Vec2 spacing;
  // Set one of the two; with neither, a row holds as many cells as fit.
  int columns = 0, rows = 0;
  // Where the block of cells lies in the rectangle.
  Spot align{{0.5f, 1}};

 private:
  void SizeItems(const Items& items, Vec2 room) const override;
  Vec2 Measure(const Items& items, Vec2 room) const override;
  void PlaceItems(const Items& items, Vec2 room) const override;

  int ColumnsFor(int count, float width) const;
};

}  // namespace engine
