#pragma once

#include "engine/ui/layout.h"

namespace engine {

// Lines its items up along one axis, each at its own size.
class StackLayout : public Layout {
 public:
  void ListFields(FieldList& fields) override;

  float spacing = 0;
  Spot align;
  // Items take the whole height of a row, or the whole width of a column.
  bool stretch = false;

 protected:
  explicit StackLayout(int axis) : axis_(axis) {}

 private:
  void SizeItems(const Items& items, Vec2 room) const override;
  Vec2 Measure(const Items& items, Vec2 room) const override;
  void PlaceItems(const Items& items, Vec2 room) const override;

  int axis_;
};

// Left to right.
class RowLayout final : public StackLayout {
  COMPONENT(RowLayout)

 public:
  RowLayout() : StackLayout(0) {}
};

// Top to bottom.
class ColumnLayout final : public StackLayout {
  COMPONENT(ColumnLayout)

 public:
  ColumnLayout() : StackLayout(1) { align.share = {0.5f, 1}; }
};

}  // namespace engine
