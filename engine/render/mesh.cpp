/*
 * Makes meshes from files and elements, joins several into one, and sorts triangles into blocks.
 * The text itself is read by meshing::ComposeMesh, either at once or ahead of time on another
 * thread. Prepared meshes list themselves while they live, and FromElement looks there before it
 * composes anything. Composing and combining both end in Finish.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <future>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <map>
#include <tuple>

#include "engine/render/meshing/composer.h"

namespace engine {
namespace {

// Scenery is cut into blocks this wide, in metres: large enough for a dozen draw calls a scene.
constexpr float kBlockSize = 24;
// Beyond this many blocks from the origin, one block takes all that lies further out.
constexpr float kFarthestBlock = 3;

std::string NameOf(const Element& element) { return element.where.file ? *element.where.file : ""; }

// A mesh that another thread composes from an element's text.
class PreparedMesh final : public Preparation {
 public:
  explicit PreparedMesh(const Element& element)
      : text_(element.text),
        where_(element.where),
        mesh_(std::async(std::launch::async, meshing::ComposeMesh, text_, where_, NameOf(element)).share()) {
    // The thread works on its own copies of the arguments, so it does not depend on the element
    // staying alive.
    Offered().push_back(this);
  }
  ~PreparedMesh() override { std::erase(Offered(), this); }

  // Those that live, which only the main thread touches.
  static std::vector<const PreparedMesh*>& Offered() {
    static std::vector<const PreparedMesh*> offered;
    return offered;
  }

  bool Fits(const Element& element) const {
    // The file can be dereferenced because Prepare turns away elements without one.
    return element.text == text_ && element.where.line == where_.line && NameOf(element) == *where_.file;
  }
  // Waits for it; throws what composing it threw.
  Asset<Mesh> Take() const { return mesh_.get(); }

 private:
  const std::string text_;
  const SourceLine where_;
  // A future from std::async waits for its task when its last holder goes, so destroying a
  // preparation blocks until the mesh is composed.
  const std::shared_future<Asset<Mesh>> mesh_;
};

}  // namespace

REGISTER_ASSET(Mesh);

Asset<Mesh> Mesh::FromFile(const AssetFile& file) {
  const SourceLine start{std::make_shared<const std::string>(file.name), 1};
  return meshing::ComposeMesh(file.bytes, start, file.path);
}

Asset<Mesh> Mesh::FromElement(const Element& element) {
  for (const PreparedMesh* prepared : PreparedMesh::Offered()) {
    if (prepared->Fits(element)) return prepared->Take();
  }
  return meshing::ComposeMesh(element.text, element.where, NameOf(element));
}

std::shared_ptr<const Preparation> Mesh::Prepare(const Element& element) {
  if (!element.where.file) return nullptr;
  return std::make_shared<PreparedMesh>(element);
}

Asset<Mesh> Mesh::Combine(std::span<const Placed> parts, std::string name) {
  // A lone part with nothing to bake in is shared as it is and keeps its own name; `name` is then
  // unused.
  if (parts.size() == 1 && parts[0].matrix == Mat4(1) && parts[0].tint == Color() &&
      !parts[0].mesh->IsSkinned())
    return parts[0].mesh;
  auto combined = std::make_shared<Mesh>();
  combined->name = std::move(name);
  for (const auto& [mesh, matrix, tint] : parts) {
    const auto first = static_cast<std::uint32_t>(combined->vertices.size());
    // The inverse transpose keeps normals at right angles to their faces when the matrix scales
    // the axes unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex vertex : mesh->vertices) {
      const Rgba c = vertex.color;
      vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
      vertex.normal = Normalized(normalMatrix * vertex.normal);
      vertex.color = Rgba::From(Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f} * tint);
      // The combined mesh has only the first bone, so an index kept from the part could point past
      // the end of its bones.
      vertex.bone = 0;
      combined->vertices.push_back(vertex);
    }
    // Read backwards, a mirrored part's triangles face outward again.
    const bool isMirrored = glm::determinant(matrix) < 0;
    const std::size_t count = mesh->indices.size();
    // Reversing the whole list reverses each triangle too: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    // `first` shifts the indices past the vertices of earlier parts.
    for (std::size_t i = 0; i < count; ++i) {
      combined->indices.push_back(first + mesh->indices[isMirrored ? count - 1 - i : i]);
    }
  }
  combined->Finish();
  return combined;
}

// Call it once for a mesh: it appends to `blocks` and only widens the bounds. The number of
// indices must be a multiple of three. Bone bounds cover all vertices, even those that no triangle
// uses.
void Mesh::Finish() {
  for (const MeshVertex& vertex : vertices) bones[vertex.bone].bounds.Add(vertex.position);
  const Vec3 size = bones[0].bounds.Size();
  const bool isLarge = !IsSkinned() && std::max(size.x, size.z) > kBlockSize;

  // The key is see-through, then the cell's x and z. As false sorts before true, opaque blocks
  // come first. Height is left out, so a block is a column.
  std::map<std::tuple<bool, float, float>, std::vector<std::uint32_t>> sorted;
  for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
    const MeshVertex &a = vertices[corner[0]], &b = vertices[corner[1]], &c = vertices[corner[2]];
    const bool isSeeThrough = std::min({a.color.a, b.color.a, c.color.a}) < 255;
    Vec3 cell(0);
    if (isLarge && !isSeeThrough) {
      const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
      // A centre at x = 50 gives 50 / 24 = 2.08 and so cell 2; one at x = 200 gives 8.3, which is
      // held to 3.
      cell = glm::clamp(glm::round(centre / kBlockSize), -kFarthestBlock, kFarthestBlock);
    }
    auto& run = sorted[{isSeeThrough, cell.x, cell.z}];
    run.insert(run.end(), corner, corner + 3);
  }
  // The runs hold copies of the indices, so the list can be emptied and refilled in block order.
  indices.clear();
  for (const auto& [key, run] : sorted) {
    Block block{static_cast<std::uint32_t>(indices.size()),
                static_cast<std::uint32_t>(run.size()),
                {},
                std::get<0>(key)};
    for (std::uint32_t index : run) block.bounds.Add(vertices[index].position);
    blocks.push_back(block);
    indices.insert(indices.end(), run.begin(), run.end());
  }
}

}  // namespace engine
