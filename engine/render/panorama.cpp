/*
 * Cuts a mesh down to the faces that can be seen from near an eye, in an order that suits culling
 * by view. FacesToward picks and sorts the faces; Panorama then splits that sequence into blocks
 * with bounds of their own and renumbers the vertices still in use.
 */
#include "engine/render/panorama.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint32_t kIndicesInBlock = 3 * 48;
// See-through faces come last, and keep their order.
constexpr int kSeeThroughRing = 1000;

// Compared member by member, so their order here is the sorting order. `first` breaks ties, and
// alone orders see-through faces, whose bearing is 0.
struct PlacedFace {
  int ring;  // each is twice as far from the eye as the one before
  float bearing;
  std::uint32_t first;
  auto operator<=>(const PlacedFace&) const = default;
};

std::vector<PlacedFace> FacesToward(const Mesh& mesh, const Vec3& eye, float reach) {
  std::vector<PlacedFace> faces;
  for (const Mesh::Block& block : mesh.blocks) {
    for (std::uint32_t i = block.first; i < block.first + block.count; i += 3) {
      const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position - eye; };
      const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      // Divided by the length of area, the left side is how far the eye lies behind the face's
      // plane. With a reach of 2, 1.5 behind is kept and 3 is dropped. A face without area fails
      // too.
      if (!(glm::dot(area, corner(0)) < reach * glm::length(area))) continue;
      const Vec3 centre = (corner(0) + corner(1) + corner(2)) / 3.0f;
      // A centre 5 away is in ring 2, from 4 to 8; anything nearer than 2 is in ring 0.
      const int ring = std::ilogb(std::max(glm::length(centre), 1.0f));
      faces.push_back(block.isSeeThrough ? PlacedFace{kSeeThroughRing, 0, i}
                                         : PlacedFace{ring, std::atan2(centre.x, -centre.z), i});
    }
  }
  std::sort(faces.begin(), faces.end());
  return faces;
}

}  // namespace

Asset<Mesh> Panorama(const Mesh& mesh, const Vec3& eye, float reach) {
  const auto seen = std::make_shared<Mesh>(Mesh{.name = mesh.name, .bones = mesh.bones});
  constexpr std::uint32_t kUnused = ~0u;
  std::vector<std::uint32_t> renumbered(mesh.vertices.size(), kUnused);
  seen->vertices.reserve(mesh.vertices.size());
  int ring = -1;
  for (const PlacedFace& face : FacesToward(mesh, eye, reach)) {
    // ring starts at -1, so the first face opens a block before back() is asked for.
    if (std::exchange(ring, face.ring) != face.ring || seen->blocks.back().count == kIndicesInBlock) {
      seen->blocks.push_back({.first = static_cast<std::uint32_t>(seen->indices.size()),
                              .isSeeThrough = ring == kSeeThroughRing});
    }
    Mesh::Block& block = seen->blocks.back();
    block.count += 3;
    for (std::uint32_t index : std::span(&mesh.indices[face.first], 3)) {
      if (renumbered[index] == kUnused) {
        renumbered[index] = static_cast<std::uint32_t>(seen->vertices.size());
        seen->vertices.push_back(mesh.vertices[index]);
      }
      seen->indices.push_back(renumbered[index]);
      block.bounds.Add(mesh.vertices[index].position);
    }
  }
  return seen;
}

}  // namespace engine
