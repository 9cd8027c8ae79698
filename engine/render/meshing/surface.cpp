/*
 * Adds shapes to a mesh as coloured triangles with normals. Read fills a Surface from a
 * statement's arguments; AppendPiece then moves a shape into its group's space, colours its points
 * there, moves them on into the bone's space and cuts the faces into triangles. Shading is built
 * only after the last move, since it works out its normals from the final points.
 */
#include "engine/render/meshing/surface.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <stdexcept>

namespace engine::meshing {
namespace {

// Smooth faces that meet at more than about 66 degrees keep their edge, like a cylinder's lid.
constexpr float kCreaseCosine = 0.4f;
// What is left of a colour at the very ground; a little blue stays, as in a shadow.
const Vec3 kGroundShade(0.5f, 0.53f, 0.62f);

// Runs from low at the smallest height to high at the largest: heights 2, 4 and 6 measure 0, 2 and
// 4, and get shares 0, 0.5 and 1. Outward, the measure is the distance from the centre of the
// points' bounds.
std::vector<Vec4> GradientColors(const std::vector<Vec3>& points, const Surface& surface) {
  Bounds bounds;
  for (const Vec3& point : points) bounds.Add(point);
  const auto measure = [&](const Vec3& point) {
    if (surface.gradientAxis == Surface::kOutward) return glm::distance(point, bounds.Centre());
    return point[surface.gradientAxis] - bounds.min[surface.gradientAxis];
  };
  float extent = 0;
  for (const Vec3& point : points) extent = std::max(extent, measure(point));
  std::vector<Vec4> colors;
  for (const Vec3& point : points)
    colors.push_back(glm::mix(surface.low, surface.high, Clamp01(measure(point) / extent)));
  return colors;
}

// As long as twice the face's area, so that large faces weigh more in a smooth normal.
Vec3 AreaNormal(const Shape& shape, const std::vector<int>& face) {
  // A fan from the first corner; a face with fewer than three corners sums to zero and counts as
  // empty.
  const Vec3 first = shape.points[face[0]];
  Vec3 sum(0);
  for (std::size_t i = 2; i < face.size(); ++i) {
    sum += glm::cross(shape.points[face[i - 1]] - first, shape.points[face[i]] - first);
  }
  return sum;
}

// Gives the normals of a shape's corners.
class Shading {
 public:
  Shading(const Shape& shape, bool isSmooth) : is_smooth_(isSmooth), faces_at_(shape.points.size()) {
    for (const auto& face : shape.faces) {
      for (int point : face) faces_at_[point].push_back(areas_.size());
      areas_.push_back(AreaNormal(shape, face));
      const float length = glm::length(areas_.back());
      normals_.push_back(length > 0 ? areas_.back() / length : Vec3(0));
    }
  }

  bool IsEmpty(std::size_t face) const { return normals_[face] == Vec3(0); }

  Vec3 Normal(std::size_t face, int point) const {
    if (!is_smooth_) return normals_[face];
    Vec3 sum(0);
    for (std::size_t other : faces_at_[point]) {
      // The face passes its own test, and whatever joins it leans its way, so the sum can't be
      // zero. That does not hold for an empty face, so ask IsEmpty first. A lid at 90 degrees to
      // its wall gives 0 and stays out; walls 30 degrees apart give 0.87 and blend.
      if (glm::dot(normals_[face], normals_[other]) > kCreaseCosine) sum += areas_[other];
    }
    return glm::normalize(sum);
  }

 private:
  bool is_smooth_;
  std::vector<std::vector<std::size_t>> faces_at_;
  std::vector<Vec3> areas_, normals_;
};

}  // namespace

void Surface::Read(Arguments& arguments) {
  if (const std::vector<Vec4> colors = arguments.Colors(); !colors.empty()) {
    low = colors.front();
    high = colors.back();
  }
  if (const auto axis = arguments.Text("grad")) {
    constexpr std::string_view kAxes[] = {"x", "y", "z", "out"};
    // The position in kAxes is the value itself, so "out" must stay at kOutward; an unknown name
    // gives 4.
    gradientAxis = static_cast<int>(std::find(std::begin(kAxes), std::end(kAxes), *axis) - std::begin(kAxes));
    if (gradientAxis > kOutward) throw std::invalid_argument("'grad' is x, y, z or out");
  }
  // What the statement leaves out keeps the value it had.
  vary = arguments.Number("vary", vary);
  glow = arguments.Share("glow", glow);
  gloss = arguments.Share("gloss", gloss);
  groundHeight = arguments.Number("ground", groundHeight);
  if (arguments.Flag("smooth")) isSmooth = true;
  // Comes second, so flat wins over smooth; with neither, isSmooth can stay unset and the piece's
  // isRound decides.
  if (arguments.Flag("flat")) isSmooth = false;
  if (const auto name = arguments.Text("bone")) bone = *name;
}

void AppendPiece(Mesh& mesh, Piece piece, const Mat4& placement, const Mat4& group, const Surface& surface,
                 std::uint8_t bone, Dice& dice) {
  Shape& shape = piece.shape;
  for (Vec3& point : shape.points) point = Vec3(placement * Vec4(point, 1));
  std::vector<Vec4> colors = GradientColors(shape.points, surface);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // The ground shade needs the height after this move, while the gradient needed the points
    // before it. With a ground of 2, a point at height 1 keeps 0.75 of its red.
    shape.points[i] = Vec3(group * Vec4(shape.points[i], 1));
    if (surface.groundHeight <= 0) continue;
    colors[i] *= Vec4(Lerp(kGroundShade, Vec3(1), Clamp01(shape.points[i].y / surface.groundHeight)), 1);
  }
  // A mirroring transform turns faces inside out; reversing their corners before Shading reads
  // them turns the normals back.
  if (glm::determinant(group * placement) < 0) {
    for (auto& face : shape.faces) std::reverse(face.begin(), face.end());
  }

  const Shading shading(shape, surface.isSmooth.value_or(piece.isRound));
  // Faces share a vertex wherever they agree on its normal and colour.
  std::vector<std::vector<std::uint32_t>> verticesAt(shape.points.size());
  const auto vertexFor = [&](int point, const Vec3& normal, float brightness) {
    const Vec4& c = colors[point];
    const Rgba color = Rgba::From({c.r * brightness, c.g * brightness, c.b * brightness, c.a});
    for (std::uint32_t index : verticesAt[point]) {
      if (mesh.vertices[index].normal == normal && mesh.vertices[index].color == color) return index;
    }
    mesh.vertices.push_back(
        {shape.points[point], normal, color, Rgba::Byte(surface.glow), Rgba::Byte(surface.gloss), bone});
    return verticesAt[point].emplace_back(mesh.vertices.size() - 1);
  };
  std::vector<std::uint32_t> corners;
  for (std::size_t face = 0; face < shape.faces.size(); ++face) {
    if (shading.IsEmpty(face)) continue;
    const float brightness = 1 + dice.Between(-surface.vary, surface.vary);
    corners.clear();
    for (int point : shape.faces[face])
      corners.push_back(vertexFor(point, shading.Normal(face, point), brightness));
    for (std::size_t i = 2; i < corners.size(); ++i) {
      mesh.indices.insert(mesh.indices.end(), {corners[0], corners[i - 1], corners[i]});
    }
  }
}

}  // namespace engine::meshing
