/*
 * Places items in rows of equal cells. ColumnsFor picks the row length from columns, else rows,
 * else the width, and both measuring and placing go through it.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

// Cells that fill a row exactly must not be pushed to the next by rounding.
constexpr float kFitTolerance = 0.01f;

int DivideUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

DEFINE_COMPONENT(GridLayout, Layout, cell, spacing, columns, rows, align);

int GridLayout::ColumnsFor(int count, float width) const {
  int wanted = columns;
  if (wanted <= 0 && rows > 0) wanted = DivideUp(count, rows);
  // n cells and n - 1 gaps fit if n * (cell + spacing) is at most width + spacing: with cells of
  // 100, gaps of 10 and a width of 320, 330 / 110 gives 3.
  if (wanted <= 0) wanted = FloorToInt((width + spacing.x + kFitTolerance) / (cell.x + spacing.x));
  // At least 1, since callers divide by it; at most count, so a short row is aligned by its real
  // width.
  return std::max(1, std::min(wanted, count));
}

void GridLayout::SizeItems(const Items& items, Vec2) const {
  for (Rect* item : items) item->SetSize(cell);
}

Vec2 GridLayout::Measure(const Items& items, Vec2 room) const {
  if (items.empty()) return {};
  const int count = static_cast<int>(items.size());
  const int perRow = ColumnsFor(count, room.x);
  return Vec2(perRow, DivideUp(count, perRow)) * (cell + spacing) - spacing;
}

void GridLayout::PlaceItems(const Items& items, Vec2 room) const {
  const int count = static_cast<int>(items.size());
  const int perRow = ColumnsFor(count, room.x);
  const Vec2 origin = Slack(room, Measure(items, room), align);
  for (int i = 0; i < count; ++i)
    PlaceItem(*items[i], origin + Vec2(i % perRow, i / perRow) * (cell + spacing));
}

}  // namespace engine
