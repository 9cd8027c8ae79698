/*
 * Turns one parsed statement into a shape. MakePiece finds the keyword in a table and calls its
 * maker, which reads sizes from the shared Arguments and hands them to a builder such as Lathe or
 * Box. The piece is first built in its own coordinates, with its length along y. Only then is it
 * tapered and leaned, laid along its axis and jittered, in that order. Bad input ends in
 * std::invalid_argument.
 */
#include "engine/render/meshing/pieces.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/render/bounds.h"

namespace engine::meshing {
namespace {

constexpr int kMostSides = 96;
constexpr int kMostCells = 200;

// Where a piece's own x, y and z go. Some are mirror images, which keeps pairs of values in
// reading order: X,Y when laid along z, and Z,Y along x.
glm::mat3 ReadAxis(Arguments& arguments) {
  // The matrices below list columns: where the piece's own x, y and z go. The own y goes to the
  // named axis, and a minus turns only that column round.
  const std::string_view axis = arguments.Text("along").value_or("y");
  const float sign = axis.starts_with('-') ? -1 : 1;
  const std::string_view letter = axis.substr(sign < 0 ? 1 : 0);
  if (letter == "x") return {kForward, kRight * sign, kUp};
  if (letter == "y") return {kRight, kUp * sign, kForward};
  if (letter == "z") return {kRight, kForward * sign, kUp};
  throw std::invalid_argument("'along' is x, y or z, with or without a minus");
}

// A matrix with a negative determinant mirrors the shape, which would turn its normals inward.
// Reversing the corners of the faces turns them out again.
void Reshape(Shape& shape, const glm::mat3& matrix) {
  for (Vec3& point : shape.points) point = matrix * point;
  if (glm::determinant(matrix) >= 0) return;
  for (auto& face : shape.faces) std::reverse(face.begin(), face.end());
}

// Zero passes, so a piece may be flat; only negative sizes are refused.
Vec3 OnlyPoint(Arguments& arguments, int size, std::string_view form) {
  const std::vector<Vec3> points = arguments.Points(size);
  if (points.size() != 1) throw std::invalid_argument(fmt::format("expected one {}", form));
  const Vec3 point = points[0];
  if (std::min({point.x, point.y, point.z}) < 0) throw std::invalid_argument("a size is negative");
  return point;
}

// Point::length() is 2 or 3 and sets how many numbers make up a point. Converting to Vec2 drops
// the z.
template <class Point>
std::vector<Point> Path(Arguments& arguments, std::size_t least) {
  const std::vector<Vec3> points = arguments.Points(Point::length());
  if (points.size() < least)
    throw std::invalid_argument(fmt::format("expected at least {} different points", least));
  return {points.begin(), points.end()};
}

int Sides(Arguments& arguments, int fallback) { return arguments.Count("sides", fallback, 3, kMostSides); }

Shape Turned(Arguments& arguments, const std::vector<Vec2>& profile, int sides = 10) {
  sides = Sides(arguments, sides);
  return Lathe(profile, sides, arguments.Number("arc", 360));
}

// Each maker builds its piece standing along y; `axis` is where it will be laid afterwards.
Shape MakeBox(Arguments& arguments, const glm::mat3& axis) {
  // Sizes are written for the box as it finally lies. The transpose undoes the axis matrix, so
  // that Reshape brings them back: 1,2,3 along x is built as 3,1,2. glm::abs removes the sign of a
  // minus axis.
  const Vec3 size = glm::abs(glm::transpose(axis) * OnlyPoint(arguments, 3, "X,Y,Z"));
  return Box(size, arguments.Number("bevel", 0));
}

Shape MakeSphere(Arguments& arguments, const glm::mat3& axis) {
  const Vec3 radii = glm::abs(glm::transpose(axis) * OnlyPoint(arguments, 3, "R or RX,RY,RZ"));
  const bool isHalf = arguments.Flag("half");
  const int sides = Sides(arguments, 10);
  // The default keeps bands of similar height for both kinds: 10 sides give 6 rings over 180
  // degrees or 3 over 90, which is 30 degrees each.
  const int rings =
      arguments.Count("rings", isHalf ? (sides + 2) / 4 : sides / 2 + 1, isHalf ? 1 : 2, kMostSides);
  Shape shape = Ball(sides, rings, isHalf, arguments.Number("boxy", 0));
  // Scaling comes after the ball is made boxy, so a fully boxy one fills the box that its radii
  // span. The radii are not negative, so no face turns inside out.
  for (Vec3& point : shape.points) point *= radii;
  return shape;
}

Shape MakeCylinder(Arguments& arguments, const glm::mat3&) {
  const Vec3 size = OnlyPoint(arguments, 2, "R,HEIGHT");
  const float radius = size.x, top = size.y / 2;
  // The cap leaves some flat lid and some straight side. With radius 1 and height 1, top is 0.5
  // and the bevel stops at 0.49.
  const float bevel = std::min(arguments.Number("bevel", 0), 0.98f * std::min(radius, top));
  if (bevel <= 0) return Turned(arguments, {{0, -top}, {radius, -top}, {radius, top}, {0, top}});
  const float inner = radius - bevel;
  // Runs from the centre of the foot outward, up and back in, which keeps the solid on the left as
  // Lathe needs.
  return Turned(
      arguments,
      {{0, -top}, {inner, -top}, {radius, bevel - top}, {radius, top - bevel}, {inner, top}, {0, top}});
}

Shape MakeCone(Arguments& arguments, const glm::mat3&) {
  const Vec3 size = OnlyPoint(arguments, 2, "R,HEIGHT");
  return Turned(arguments, {{0, -size.y / 2}, {size.x, -size.y / 2}, {0, size.y / 2}});
}

Shape MakeDisc(Arguments& arguments, const glm::mat3&) {
  // Going from the rim to the centre makes the single sheet face up; the other order would face it
  // down.
  return Turned(arguments, {{OnlyPoint(arguments, 1, "R").x, 0}, {0, 0}});
}

Shape MakeLathe(Arguments& arguments, const glm::mat3&) {
  return Turned(arguments, Path<Vec2>(arguments, 2));
}

Shape MakeTorus(Arguments& arguments, const glm::mat3&) {
  const Vec3 size = OnlyPoint(arguments, 2, "R,THICKNESS_R");
  const int rings = arguments.Count("rings", 5, 3, kMostSides);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    // The remainder brings the last point back to angle 0, so it equals the first exactly. Lathe
    // compares the two with == to join the tube's ends, and a rounded full turn could miss.
    const float angle = 2 * kPi * static_cast<float>(i % rings) / static_cast<float>(rings);
    profile.emplace_back(size.x + size.y * std::cos(angle), size.y * std::sin(angle));
  }
  return Turned(arguments, profile, 12);
}

Shape MakeLimb(Arguments& arguments, const glm::mat3&) {
  const std::vector<Vec3> path = Path<Vec3>(arguments, 2);
  const std::optional<Value> given = arguments.Get("r");
  if (!given) throw std::invalid_argument("a limb needs its radius, r=");
  std::vector<float> radii;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Spreads the given radii evenly over the points, by index and not by length. With 5 points
    // and 3 radii, point 1 is at place 0.5, halfway between the first two radii, and point 4 is at
    // 2, the last. Path ensures two points, so the divisor is at least 1.
    const float place = static_cast<float>(i * (given->count - 1)) / static_cast<float>(path.size() - 1);
    const int before = static_cast<int>(place), after = std::min(before + 1, given->count - 1);
    radii.push_back(Lerp(given->numbers[before], given->numbers[after], glm::fract(place)));
  }
  const int sides = Sides(arguments, 6);
  return Tube(path, radii, sides, !arguments.Flag("blunt"));
}

Shape MakePlane(Arguments& arguments, const glm::mat3&) {
  const Vec2 size(OnlyPoint(arguments, 2, "X,Z"));
  // At least one cell each way, since Grid divides by both counts.
  const Vec2 cells = glm::clamp(arguments.Pair("cells", Vec2(1)), 1.0f, float{kMostCells});
  return Grid(size, RoundToInt(cells.x), RoundToInt(cells.y));
}

Shape MakeExtrusion(Arguments& arguments, const glm::mat3&) {
  std::vector<Vec2> outline = Path<Vec2>(arguments, 3);
  // An outline may repeat its first point to close itself. Kept, it would make an edge of length
  // 0, which AddOutline cannot normalize.
  if (outline.back() == outline.front()) outline.pop_back();
  const float depth = std::max(arguments.Number("depth", 0), 0.0f);
  Shape shape = Extrusion(std::move(outline), depth, arguments.Number("bevel", 0));
  // Extrusion puts the depth along z. This moves it to the piece's own y, so that Deform tapers
  // along the depth as it does for other pieces.
  Reshape(shape, {kRight, kForward, kUp});
  return shape;
}

struct Maker {
  std::string_view keyword;
  Shape (*make)(Arguments&, const glm::mat3&);
  bool isRound;
};
// The makers share one signature so that they fit this table, even where they ignore the axis.
constexpr Maker kMakers[] = {
    {"box", MakeBox, false},           {"sphere", MakeSphere, true}, {"cylinder", MakeCylinder, true},
    {"cone", MakeCone, true},          {"disc", MakeDisc, false},    {"lathe", MakeLathe, true},
    {"torus", MakeTorus, true},        {"limb", MakeLimb, true},     {"plane", MakePlane, false},
    {"extrude", MakeExtrusion, false},
};

// `share` is 0 at the foot and 1 at the top, and `lean` is the whole shift at the top. With taper
// .5 and lean 1,0, a top point at x = 1 lands at 1 * 0.5 + 1 = 1.5. Flat pieces have no height and
// use share 0, which avoids dividing by it.
void Deform(Shape& shape, Arguments& arguments) {
  const Vec2 taper = arguments.Pair("taper", Vec2(1)), lean = arguments.Pair("lean", Vec2(0));
  const bool standsOnOrigin = arguments.Flag("base");
  Bounds bounds;
  for (const Vec3& point : shape.points) bounds.Add(point);
  const float height = bounds.Size().y;
  for (Vec3& point : shape.points) {
    const float share = height > 0 ? (point.y - bounds.min.y) / height : 0;
    const Vec2 across = Vec2(point.x, point.z) * Lerp(Vec2(1), taper, share) + lean * share;
    point = {across.x, standsOnOrigin ? point.y - bounds.min.y : point.y, across.y};
  }
}

}  // namespace

Piece MakePiece(std::string_view keyword, Arguments& arguments) {
  const auto maker = std::find_if(std::begin(kMakers), std::end(kMakers),
                                  [&](const Maker& m) { return m.keyword == keyword; });
  if (maker == std::end(kMakers)) throw std::invalid_argument(fmt::format("unknown statement '{}'", keyword));
  // Without `along`, an extrusion gets the same matrix that MakeExtrusion applied, which swaps y
  // and z back and leaves the outline in the xy plane.
  const bool liesAlongZ = keyword == "extrude" && !arguments.Text("along");
  const glm::mat3 axis = liesAlongZ ? glm::mat3(kRight, kForward, kUp) : ReadAxis(arguments);

  Shape shape = maker->make(arguments, axis);
  Deform(shape, arguments);
  Reshape(shape, axis);
  if (const Vec3 jitter = arguments.Triple("jitter", Vec3(0)); jitter != Vec3(0)) {
    // Faces share points, so moving a point opens no gap between them. Each point takes three
    // draws, so a change in the number of points shifts the random numbers that follow.
    for (Vec3& point : shape.points) {
      for (int i = 0; i < 3; ++i) point[i] += arguments.dice.Between(-jitter[i], jitter[i]);
    }
  }
  return {std::move(shape), maker->isRound};
}

}  // namespace engine::meshing
