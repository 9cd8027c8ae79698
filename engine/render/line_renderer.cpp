/*
 * Turns a line of points into a ribbon, two vertices to a point and two triangles to a stretch.
 * Each point is widened at right angles to the line and to the line of sight. The whole ribbon
 * goes to the painter as one batch.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(LineRenderer, Drawable, points, width, color);

void LineRenderer::Draw(Painter& painter) {
  if (points.size() < 2) return;
  const View& view = painter.view();
  // A cut through the disc's middle gives a bright core with soft edges.
  const TextureRegion& region = painter.SoftDisc();
  const std::size_t last = points.size() - 1;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i <= last; ++i) {
    // An inner point takes its direction from both neighbours, so the stretches that meet there
    // share an edge.
    const Vec3 point = points[i],
               along = points[std::min<std::size_t>(i + 1, last)] - points[i > 0 ? i - 1 : 0];
    const Vec3 sight = view.IsPerspective() ? point - view.eye : view.forward;
    const Vec3 side = Normalized(glm::cross(sight, along)) * width * 0.5f;
    vertices.push_back({point - side, region.Uv({0.5f, 0}), color});
    vertices.push_back({point + side, region.Uv({0.5f, 1}), color});
    // For i = 1 this adds the triangles 0 1 3 and 0 3 2.
    if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i});
  }
  painter.DrawTriangles({region.texture, Blending::Additive}, vertices, indices);
}

}  // namespace engine
