/*
 * Paints a sprite in one of three ways: as a sector of triangles for the round fill modes, as nine
 * slices when it has a border and need not keep its aspect, or else as one quad. The last two end
 * in PaintFilledPart, which cuts the picture to the fill.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/scene/define_component.h"
#include "engine/ui/easel.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

// Where a ray from the middle of the unit square leaves it; degrees run clockwise from the top.
Vec2 RimPoint(float degrees) {
  const Vec2 ray(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  // Stretches the ray until its longer side is 0.5: 45 degrees gives the corner (1, 1), 90 degrees
  // the middle of the right side, (1, 0.5).
  return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

Area FilledPart(const Area& box, FillMode mode, float fill) {
  switch (mode) {
    case FillMode::Right:
      return {box.min, box.At({fill, 1})};
    case FillMode::Left:
      // The mode names the way the picture grows: Left at fill 0.25 shows the rightmost quarter.
      return {box.At({1 - fill, 0}), box.max};
    case FillMode::Up:
      return {box.min, box.At({1, fill})};
    case FillMode::Down:
      return {box.At({0, 1 - fill}), box.max};
    default:
      return box;
  }
}

}  // namespace

DEFINE_COMPONENT(Image, Graphic, sprite, keepAspect, borderScale, fillMode, fill, fillStart);

void Image::UseNativeSize() {
  if (sprite) GetRect()->SetSize(sprite->size);
}

void Image::Paint(const Easel& easel, const Area& box) {
  if (!sprite || box.IsEmpty()) return;
  const bool isRound = fillMode == FillMode::Clockwise || fillMode == FillMode::Anticlockwise;
  if (sprite->border != Vec4(0) && !isRound && !keepAspect) return PaintSliced(easel, box);

  const Vec2 stretch = box.Size() / sprite->size;
  const float scale = std::min(stretch.x, stretch.y);
  const Vec2 half = sprite->size * scale * 0.5f;
  // A 100 by 50 sprite in a 200 by 200 box has stretch (2, 4), so scale 2 and a centred place of
  // 200 by 100.
  const Area place = keepAspect ? Area{box.Centre() - half, box.Centre() + half} : box;
  const TextureRegion& picture = Picture(easel, scale);
  if (isRound) return PaintSector(easel, picture, place);
  PaintFilledPart(easel, picture, place, place, kWholePicture);
}

const TextureRegion& Image::Picture(const Easel& easel, float scale) const {
  // A panel that pops up from nothing is not worth rasterising at each size on its way.
  const float least = easel.painter().view().isScreen ? 1 : 0;
  return easel.painter().Resolve(*sprite, scale * std::max(easel.Magnification(), least), material.get());
}

void Image::PaintSliced(const Easel& easel, const Area& box) const {
  const Vec2 low(sprite->border.x, sprite->border.y), high(sprite->border.z, sprite->border.w);
  // An axis without a border is not sliced, so the whole sprite has to fit along it.
  const Vec2 fixed = glm::mix(sprite->size, low + high, glm::greaterThan(low + high, Vec2(0)));
  const Vec2 room = box.Size() / fixed;
  // Borders shrink when they do not fit: at borderScale 1, 20 and 20 in a width of 30 give 30 / 40
  // = 0.75, so the cuts meet and do not cross.
  const float scale = std::min({borderScale, room.x, room.y});
  const TextureRegion& picture = Picture(easel, std::max(scale, borderScale / 2));

  const Vec2 cuts[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
  const Vec2 shares[] = {Vec2(0), low / sprite->size, 1.0f - high / sprite->size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The whole box goes along, so that the fill cuts the nine pieces as one picture.
      PaintFilledPart(easel, picture, box, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
    }
  }
}

void Image::PaintFilledPart(const Easel& easel, const TextureRegion& picture, const Area& box,
                            const Area& place, const Area& part) const {
  const Area shown = place.Intersect(FilledPart(box, fillMode, Clamp01(fill)));
  // An empty place ends here too, as with the slices of a missing border, so the division below is
  // never by zero.
  if (shown.IsEmpty()) return;
  const auto share = [&](Vec2 point) { return part.At((point - place.min) / place.Size()); };
  easel.Quad(picture, shown, {share(shown.min), share(shown.max)}, color);
}

void Image::PaintSector(const Easel& easel, const TextureRegion& picture, const Area& box) const {
  const float sweep = 360 * Clamp01(fill);
  // An anticlockwise sector is drawn clockwise as well, from its far end up to fillStart.
  float from = WrapDegrees(fillMode == FillMode::Clockwise ? fillStart : fillStart - sweep);
  const float end = from + sweep;
  // One triangle for each side of the square that the sector crosses.
  for (float corner = 45; from < end; corner += 90) {
    // From 0 to 180 the triangles are 0 to 45, 45 to 135 and 135 to 180; corners behind the start
    // are passed over.
    if (corner <= from) continue;
    const float to = std::min(corner, end);
    easel.Triangle(picture, box, {Vec2(0.5f), RimPoint(from), RimPoint(to)}, color);
    from = to;
  }
}

}  // namespace engine
