/*
 * Builds surfaces as points plus faces that index them. Apart from Box, the builders make rings of
 * point indices and join neighbouring ones with Bridge; flat ends are filled by Triangulate or
 * shrink to a pole. Points are only appended while faces are being made, so indices stay valid.
 * Faces meet by using the same index and not merely the same position, and the order of rings and
 * corners decides which way the surface faces.
 */
#include "engine/render/meshing/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine::meshing {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

using Ring = std::vector<int>;

// Adds a new point even if one already lies there. To share a point, reuse the index this returns.
int AddPoint(Shape& shape, Vec3 point) {
  shape.points.push_back(point);
  return static_cast<int>(shape.points.size()) - 1;
}

// Rings may repeat a point (a pole), which turns a quad into a triangle or into nothing.
void AddFace(Shape& shape, std::vector<int> face) {
  // {7,7,9,8} becomes the triangle {7,9,8}, and {7,7,7,7} shrinks to one index and is dropped.
  // std::unique compares neighbours only, so the wrap from last to first needs its own test.
  face.erase(std::unique(face.begin(), face.end()), face.end());
  if (face.size() > 1 && face.front() == face.back()) face.pop_back();
  if (face.size() >= 3) shape.faces.push_back(std::move(face));
}

// For solids that are convex and hold the origin.
void AddFaceOutward(Shape& shape, std::vector<int> face) {
  const Vec3 a = shape.points[face[0]], b = shape.points[face[1]], c = shape.points[face[2]];
  // The normal should point away from the origin, as the corner `a` does. A negative product means
  // that it points inward.
  if (glm::dot(glm::cross(b - a, c - a), a) < 0) std::reverse(face.begin(), face.end());
  shape.faces.push_back(std::move(face));
}

// The rings wind about the direction that leads from `from` to `to`.
void Bridge(Shape& shape, const Ring& from, const Ring& to, bool closed) {
  // Both rings need the same number of entries, which is why a pole is a full ring of one repeated
  // index.
  const size_t count = from.size();
  for (size_t i = 0; i < (closed ? count : count - 1); ++i) {
    const size_t next = (i + 1) % count;
    AddFace(shape, {from[i], from[next], to[next], to[i]});
  }
}

// Corners sit half a step off the axes, so four sides make an upright square.
Ring AddCircle(Shape& shape, Vec3 centre, Vec3 u, Vec3 v, float radius, int sides, float arc) {
  const bool closed = arc >= 2 * kHalfTurn;
  // An open arc needs one more point than it has sides, because its end does not meet its start.
  const size_t count = closed ? sides : sides + 1;
  if (radius <= 0) return Ring(count, AddPoint(shape, centre));
  Ring ring;
  for (size_t i = 0; i < count; ++i) {
    // An open arc is centred on `u`: 4 sides over 180 degrees give -90, -45, 0, 45 and 90.
    const float share = static_cast<float>(i) + (closed ? 0.5f : -0.5f * static_cast<float>(sides));
    const float angle = arc * share / static_cast<float>(sides);
    ring.push_back(AddPoint(shape, centre + (u * std::cos(angle) + v * std::sin(angle)) * radius));
  }
  return ring;
}

// Positive when `b` turns anticlockwise from `a`.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& left, std::array<int, 3> corner) {
  const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
  // A straight or inward corner cannot be cut off.
  if (Cross(b - a, c - b) <= 0) return false;
  return std::none_of(left.begin(), left.end(), [&](int index) {
    const Vec2 p = outline[index];
    // `left` still holds the three corners themselves, and they must not block their own ear.
    if (p == a || p == b || p == c) return false;
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
  });
}

// Ear clipping of an anticlockwise outline. One that crosses itself is filled as far as it goes.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // Starts over after each cut, because removing a point can turn its neighbours into ears. A full
  // pass without an ear ends the loop, so it stops on any outline. A square gives {3,0,1} and then
  // {3,1,2}.
  for (size_t i = 0; left.size() >= 3 && i < left.size();) {
    const size_t count = left.size();
    const std::array corner{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
    if (IsEar(outline, left, corner)) {
      triangles.push_back(corner);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  return triangles;
}

Ring AddOutline(Shape& shape, const std::vector<Vec2>& outline, float inset, float z) {
  constexpr float kBluntestMitre = 0.4f;  // Keeps the inset of a needle-sharp corner short.
  const size_t count = outline.size();
  // The normal is to the left of the edge, which is inward only for an anticlockwise outline.
  // Neighbouring points must differ, or the edge has no direction.
  const auto inward = [&](size_t edge) {
    const Vec2 along = glm::normalize(outline[(edge + 1) % count] - outline[edge]);
    return Vec2(-along.y, along.x);
  };
  Ring ring;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = inward((i + count - 1) % count), after = inward(i);
    // Moves the corner so that both its edges shift by `inset`. At a right angle the dot product
    // is 0 and the mitre is the sum of the normals; on a straight line it is (n + n) / 2, the
    // normal itself.
    const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kBluntestMitre);
    ring.push_back(AddPoint(shape, Vec3(outline[i] + mitre * inset, z)));
  }
  return ring;
}

}  // namespace

// An edge from 3 to 5 must be matched by one from 5 to 3, equally often. So a neighbour wound the
// wrong way counts as a hole too, and so do two points that merely coincide.
bool Shape::IsClosed() const {
  std::vector<std::pair<int, int>> edges, reversed;
  for (const auto& face : faces) {
    for (size_t i = 0; i < face.size(); ++i) {
      const auto [from, to] = edges.emplace_back(face[i], face[(i + 1) % face.size()]);
      reversed.emplace_back(to, from);
    }
  }
  std::ranges::sort(edges);
  std::ranges::sort(reversed);
  return edges == reversed;
}

Shape Box(Vec3 size, float bevel) {
  const Vec3 half = size * 0.5f;
  // Below half the smallest side, so that opposite bevels do not meet and the faces keep some
  // area.
  bevel = std::min(bevel, 0.98f * std::min({half.x, half.y, half.z}));
  // A corner is three bits, one for each axis. A bevel splits it into a point on each of its faces.
  const int split = bevel > 0 ? 3 : 1;
  // With a bevel, point(5, 2) is 5 * 3 + 2 = 17. Without one, the axis drops out and the index is
  // the corner.
  const auto point = [&](int corner, int axis) { return corner * split + axis % split; };
  Shape shape;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (int axis = 0; axis < split; ++axis) {
      Vec3 reach = half - std::max(bevel, 0.0f);
      // Full reach on its own axis, cut back on the other two: with half sizes of 1 and a bevel of
      // 0.1, corner 7 has (1, .9, .9) for axis 0.
      reach[axis] = half[axis];
      shape.points.push_back(reach * sign);
    }
    if (bevel > 0) AddFaceOutward(shape, {point(corner, 0), point(corner, 1), point(corner, 2)});
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const int along = 1 << axis, du = 1 << u, dv = 1 << v;
    // The two faces across this axis: 0 is the low side and `along` the high one.
    for (int c : {0, along}) {
      AddFaceOutward(shape,
                     {point(c, axis), point(c + du, axis), point(c + du + dv, axis), point(c + dv, axis)});
    }
    if (bevel <= 0) continue;
    // The four edges that run along this axis. Each strip joins the points on the u face to those
    // on the v face, at both ends.
    for (int c : {0, du, dv, du + dv}) {
      AddFaceOutward(shape, {point(c, u), point(c, v), point(c + along, v), point(c + along, u)});
    }
  }
  return shape;
}

Shape Grid(Vec2 size, int columns, int rows) {
  Shape shape;
  Ring last;
  for (int row = 0; row <= rows; ++row) {
    Ring line;
    for (int column = 0; column <= columns; ++column) {
      const Vec2 at = (Vec2(column, row) / Vec2(columns, rows) - 0.5f) * size;
      line.push_back(AddPoint(shape, {at.x, 0, at.y}));
    }
    // The newer row goes first to make the faces look up; swapped, they would look down.
    if (row > 0) Bridge(shape, line, last, false);
    last = std::move(line);
  }
  return shape;
}

Shape Lathe(std::span<const Vec2> profile, int sides, float arcDegrees) {
  const bool closed = arcDegrees >= 360;
  const float arc = closed ? 2 * kHalfTurn : glm::radians(arcDegrees);
  Shape shape;
  std::vector<Ring> rings;
  for (const Vec2& at : profile) {
    // A profile that returns to its first point reuses the first ring, so a torus closes on shared
    // points instead of having a seam.
    const bool loops = rings.size() > 1 && at == profile.front();
    rings.push_back(loops ? rings.front()
                          : AddCircle(shape, {0, at.y, 0}, {0, 0, 1}, {1, 0, 0}, at.x, sides, arc));
    if (rings.size() > 1) Bridge(shape, rings[rings.size() - 2], rings.back(), closed);
  }
  if (closed) return shape;
  // Only a repeated last point is left out, so indices into `section` also fit `rings`.
  const std::vector<Vec2> section(profile.begin(),
                                  profile.end() - (profile.front() == profile.back() ? 1 : 0));
  for (const auto& [a, b, c] : Triangulate(section)) {
    // A partial turn shows its cross-section at both ends. The two caps are wound opposite ways,
    // so that both face out.
    AddFace(shape, {rings[a].front(), rings[b].front(), rings[c].front()});
    AddFace(shape, {rings[c].back(), rings[b].back(), rings[a].back()});
  }
  return shape;
}

Shape Ball(int sides, int rings, bool half, float boxiness) {
  std::vector<Vec2> profile{{0, half ? 0 : -1}};
  // The half ball starts with a ring at latitude 0, which makes the floor with the centre point
  // before it. With 3 rings it has latitudes 0, 30 and 60; a whole ball with 6 has -60 to 60.
  for (int ring = half ? 0 : 1; ring < rings; ++ring) {
    const float share = static_cast<float>(ring) / static_cast<float>(rings);
    const float latitude = kHalfTurn * (half ? share / 2 : share - 0.5f);
    profile.emplace_back(std::cos(latitude), std::sin(latitude));
  }
  profile.emplace_back(0, 1);
  Shape shape = Lathe(profile, sides, 360);
  for (Vec3& point : shape.points) {
    const float reach = std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)});
    // Dividing by the largest coordinate puts the point on the cube, and boxiness sets how far it
    // goes there. The floor's centre has reach 0 and stays.
    if (reach > 0) point = glm::mix(point, point / reach, boxiness);
  }
  return shape;
}

Shape Tube(std::span<const Vec3> path, std::span<const float> radii, int sides, bool roundEnds) {
  constexpr float kShoulder = 0.7f;  // Radius and reach of the one ring that rounds an end.
  const auto leg = [&](size_t i) { return glm::normalize(path[i + 1] - path[i]); };
  Shape shape;
  Ring last;
  Vec3 heading = leg(0);
  // Any direction across the heading will do. The x axis is avoided when the heading is nearly
  // parallel to it, since their cross product would be close to 0.
  Vec3 u = glm::normalize(glm::cross(std::abs(heading.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0), heading));
  // Reads the current `heading` and `u`, so both must be set before the call. The ring winds about
  // the heading, as Bridge expects.
  const auto extend = [&](Vec3 centre, float radius) {
    Ring ring = AddCircle(shape, centre, u, glm::cross(heading, u), radius, sides, 2 * kHalfTurn);
    if (!last.empty()) Bridge(shape, last, ring, true);
    last = std::move(ring);
  };
  const float startReach = roundEnds ? radii.front() : 0, endReach = roundEnds ? radii.back() : 0;
  // A ring of radius 0 closes the end. For a blunt one the reach is 0, so it lies in the plane of
  // the first full ring and makes a flat lid.
  extend(path.front() - heading * startReach, 0);
  if (startReach > 0) extend(path.front() - heading * startReach * kShoulder, startReach * kShoulder);
  for (size_t i = 0; i < path.size(); ++i) {
    // The first leg weighs a little more, so that a path that doubles back still has a heading.
    if (i > 0) heading = i + 1 < path.size() ? glm::normalize(leg(i - 1) * 1.001f + leg(i)) : leg(i - 1);
    // Carries `u` over from the last ring and removes its part along the new heading, so the tube
    // does not twist. The factor just below 1 leaves a remnant to normalize when the two are
    // parallel.
    u = glm::normalize(u - heading * glm::dot(u, heading) * 0.9999f);
    extend(path[i], radii[i]);
  }
  if (endReach > 0) extend(path.back() + heading * endReach * kShoulder, endReach * kShoulder);
  extend(path.back() + heading * endReach, 0);
  return shape;
}

Shape Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  // The sum is twice the signed area, negative for a clockwise outline. AddOutline and Triangulate
  // both need it anticlockwise.
  if (area < 0) std::reverse(outline.begin(), outline.end());
  const float half = depth / 2;
  bevel = std::min(bevel, half * 0.98f);

  Shape shape;
  // Rings go from back to front: depth 2 and bevel 0.1 put them at z = -1, -0.9, 0.9 and 1, with
  // the outer two inset.
  std::vector<Ring> rings{AddOutline(shape, outline, bevel, -half)};
  if (bevel > 0) {
    rings.push_back(AddOutline(shape, outline, 0, bevel - half));
    rings.push_back(AddOutline(shape, outline, 0, half - bevel));
  }
  // At depth 0 the only ring serves as back and front, Bridge is not called, and a single sheet
  // remains.
  if (depth > 0) rings.push_back(AddOutline(shape, outline, bevel, half));
  for (size_t i = 1; i < rings.size(); ++i) Bridge(shape, rings[i - 1], rings[i], true);
  const Ring &back = rings.front(), &front = rings.back();
  // The rings keep one point for each outline point, in order, so the triangles of the plain
  // outline fit the inset rings as well.
  for (const auto& [a, b, c] : Triangulate(outline)) {
    AddFace(shape, {front[a], front[b], front[c]});
    if (depth > 0) AddFace(shape, {back[c], back[b], back[a]});
  }
  return shape;
}

}  // namespace engine::meshing
