/*
 * Places items one after another along axis_ and aligns each by itself across it. SizeItems keeps
 * an item's length along the axis, Measure adds up the lengths and gaps, and PlaceItems starts
 * from what that total leaves of the room.
 */
#include "engine/ui/stack_layout.h"

#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"

namespace engine {

DEFINE_COMPONENT(RowLayout, StackLayout);
DEFINE_COMPONENT(ColumnLayout, StackLayout);

void StackLayout::ListFields(FieldList& fields) {
  Layout::ListFields(fields);
  LIST_FIELDS(fields, spacing, align, stretch);
}

void StackLayout::SizeItems(const Items& items, Vec2 room) const {
  if (!stretch) return;
  for (Rect* item : items) {
    Vec2 size = room;
    size[axis_] = item->Box().Size()[axis_];
    item->SetSize(size);
  }
}

Vec2 StackLayout::Measure(const Items& items, Vec2) const {
  const int across = 1 - axis_;
  Vec2 total;
  for (const Rect* item : items) {
    const Vec2 size = item->Box().Size();
    // The gap goes before each item but the first: lengths 10, 20 and 30 with a spacing of 5 make
    // 70.
    total[axis_] += size[axis_] + (item == items.front() ? 0 : spacing);
    total[across] = std::max(total[across], size[across]);
  }
  return total;
}

void StackLayout::PlaceItems(const Items& items, Vec2 room) const {
  float along = Slack(room, Measure(items, room), align)[axis_];
  for (Rect* item : items) {
    const Vec2 size = item->Box().Size();
    Vec2 corner = Slack(room, size, align);
    corner[axis_] = along;
    PlaceItem(*item, corner);
    along += size[axis_] + spacing;
  }
}

}  // namespace engine
