/*
 * Finds triangles that sit deep inside a solid piece on the same bone and removes them from the
 * index list. Each opaque piece becomes a set of planes, and a point behind all of them is inside.
 * Vertices are left in place.
 */
#include "engine/render/meshing/buried_faces.h"

#include <algorithm>

namespace engine::meshing {
namespace {

// In metres. Faces that lie flush with a piece's surface stay.
constexpr float kLeastBurial = 1e-4f;

// The space behind all the faces of a closed piece: the whole of a convex one, the core of any other.
class Core {
 public:
  // The piece must not be empty, which IsSolid has checked, and its first vertex speaks for the
  // bone of the whole piece.
  Core(const Mesh& mesh, const PieceRun& piece) : bone_(mesh.vertices[mesh.indices[piece.first]].bone) {
    for (std::size_t i = piece.first; i < piece.end; i += 3) {
      const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
      const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      // A triangle without area has no normal to make a plane from.
      if (area == Vec3(0)) continue;
      const Vec3 normal = glm::normalize(area);
      // For a top face at height 1 the plane is y - 0.9999, so only points below 0.9999 count as
      // inside. A piece's own corners never do.
      planes_.emplace_back(normal, kLeastBurial - glm::dot(normal, corner(0)));
    }
  }

  bool Holds(const MeshVertex& vertex) const {
    const auto isBehind = [&](const Vec4& plane) { return glm::dot(plane, Vec4(vertex.position, 1)) < 0; };
    // Without the check for planes, all_of would hold for an empty list and bury everything on the
    // bone.
    return vertex.bone == bone_ && !planes_.empty() && std::ranges::all_of(planes_, isBehind);
  }

 private:
  std::uint8_t bone_;
  std::vector<Vec4> planes_;
};

bool IsSolid(const Mesh& mesh, const PieceRun& piece) {
  const auto isOpaque = [&](std::uint32_t index) { return mesh.vertices[index].color.a == 255; };
  return piece.end > piece.first &&
         std::all_of(mesh.indices.begin() + piece.first, mesh.indices.begin() + piece.end, isOpaque);
}

}  // namespace

void DropBuriedFaces(Mesh& mesh, const std::vector<PieceRun>& pieces) {
  std::vector<Core> cores;
  for (const PieceRun& piece : pieces) {
    if (IsSolid(mesh, piece)) cores.emplace_back(mesh, piece);
  }
  std::vector<std::uint32_t> kept;
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
    const auto buries = [&](const Core& core) {
      // The space behind a set of planes is convex, so three corners inside the same core mean
      // that the whole triangle is.
      return std::all_of(corner, corner + 3,
                         [&](std::uint32_t index) { return core.Holds(mesh.vertices[index]); });
    };
    if (std::ranges::none_of(cores, buries)) kept.insert(kept.end(), corner, corner + 3);
  }
  // The runs in `pieces` refer to the old list and no longer fit after this.
  mesh.indices = std::move(kept);
}

}  // namespace engine::meshing
