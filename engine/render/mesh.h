#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/preparation.h"
#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"

namespace engine {

struct MeshVertex {
  Vec3 position;  // in its bone's space
  Vec3 normal;
  Rgba color;
  std::uint8_t glow = 0, gloss = 0, bone = 0, unused = 0;
};

// Coloured triangles, composed from text (docs/content/meshes.md). Each vertex follows one bone.
class Mesh {
 public:
  static constexpr std::string_view kExtension = ".mesh";
  static constexpr int kMaxBones = 64;

  static Asset<Mesh> FromFile(const AssetFile& file);
  // While a preparation lives, FromElement takes its mesh for an element with the same text and place.
  static Asset<Mesh> FromElement(const Element& element);
  // Composes the mesh of an inline element on another thread.
  static std::shared_ptr<const Preparation> Prepare(const Element& element);

  struct Placed {
    Asset<Mesh> mesh;
    Mat4 matrix;
    Color tint;
  };
  // One mesh without bones out of many.
  static Asset<Mesh> Combine(std::span<const Placed> parts, std::string name);

  // A run of indices that is culled and drawn as one.
  struct Block {
    std::uint32_t first = 0, count = 0;
    Bounds bounds;
    bool isSeeThrough = false;
  };
  struct Bone {
    std::string name;
    Bounds bounds;
  };

  // Sorts the triangles into blocks and measures them, once the vertices and indices are complete.
  void Finish();
  bool IsSkinned() const { return bones.size() > 1; }

  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Block> blocks;
  std::vector<Bone> bones{1};  // the first is the renderer's own node
};

// A mesh can be written inline like an XML asset, but its files are plain text.
template <>
inline std::shared_ptr<const void> Assets::Build<Mesh>(const AssetFile& file) {
  return Mesh::FromFile(file);
}

}  // namespace engine
