/*
 * Works out the matrix, tint, magnification and pixel shift for one node, then turns shares of a
 * box into tinted vertices for the painter.
 */
#include "engine/ui/easel.h"

namespace engine {

Easel::Easel(Painter& painter, const Mat4& toWorld, const std::optional<Mat4>& dip, const Color& tint,
             const Material* material)
    : painter_(painter), to_world_(dip ? *dip * toWorld : toWorld), tint_(tint), material_(material) {
  // Leaves the dip out, so magnification and snap do not change while a control is pressed.
  const Mat4 toClip = painter.view().worldToClip * toWorld;
  const float distance = toClip[3].w;
  if (!(distance > 0)) return;
  const Vec2 toPixels = kScreenArea.Centre() / distance;
  const Vec2 right = Vec2(toClip[0]) * toPixels, up = Vec2(toClip[1]) * toPixels;
  magnification_ = std::max(glm::length(right), glm::length(up));

  constexpr float kSlight = 1e-3f;
  if (!painter.view().isScreen || glm::distance(right, {1, 0}) + glm::distance(up, {0, 1}) > kSlight) return;
  const Vec2 origin = (Vec2(toClip[3]) * toPixels + kScreenArea.Centre()) * painter.screenScale();
  // Rounds to the nearest real pixel: at scale 1.5 an origin at 100.5 is 150.75 real pixels, goes
  // to 151, and the shift is 0.25 / 1.5, about 0.17. kSlight lets a half that came out a hair low
  // still round up.
  pixel_snap_ = (glm::floor(origin + 0.5f + kSlight) - origin) / painter.screenScale();
}

void Easel::Quad(const TextureRegion& picture, const Area& place, const Area& part,
                 const Color& color) const {
  const Color tinted = color * tint_;
  const auto corner = [&](float x, float y) {
    return Vertex{ToWorld(place.At({x, y})), picture.Uv(part.At({x, y})), tinted};
  };
  painter_.DrawQuad(BrushFor(picture), {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void Easel::Triangle(const TextureRegion& picture, const Area& place, const std::array<Vec2, 3>& corners,
                     const Color& color) const {
  std::array<Vertex, 3> vertices;
  for (int i = 0; i < 3; ++i)
    vertices[i] = {ToWorld(place.At(corners[i])), picture.Uv(corners[i]), color * tint_};
  painter_.DrawTriangles(BrushFor(picture), vertices);
}

Brush Easel::BrushFor(const TextureRegion& picture) const {
  // Without the depth test the order of painting decides what covers what.
  return {.texture = picture.texture, .material = material_, .testsDepth = false};
}

}  // namespace engine
