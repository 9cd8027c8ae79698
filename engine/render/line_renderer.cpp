#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(LineRenderer, Drawable, points, isLocal, width, color, endWidth, endColor, isAdditive,
                 sprite);

void LineRenderer::Draw(Painter& painter) {
  if (points.size() < 2) return;
  const View& view = painter.view();
  const TextureRegion& region = sprite ? painter.Resolve(*sprite) : painter.SoftDisc();
  const auto at = [&](std::size_t i) { return isLocal ? node().ToWorld(points[i]) : points[i]; };
  const float scale = isLocal ? node().WorldScale().x : 1;
  const std::size_t last = points.size() - 1;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i <= last; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(last);
    const Vec3 point = at(i), along = at(std::min<std::size_t>(i + 1, last)) - at(i > 0 ? i - 1 : 0);
    const Vec3 sight = view.IsPerspective() ? point - view.eye : view.forward;
    const Vec3 side =
        Normalized(glm::cross(sight, along)) * Lerp(width, endWidth.value_or(width), share) * scale * 0.5f;
    const Color tint = Lerp(color, endColor.value_or(color), share);
    const float u = sprite ? share : 0.5f;
    vertices.push_back({point - side, region.Uv({u, 0}), tint});
    vertices.push_back({point + side, region.Uv({u, 1}), tint});
    if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
  }
  painter.DrawTriangles({region.texture, isAdditive ? Blending::Additive : Blending::Alpha}, vertices,
                        indices);
}

}  // namespace engine
