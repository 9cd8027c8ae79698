#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Draws a mesh at its node, in one call. The mesh's bones are the nodes of those names below it (or,
// failing that, below its parent); a hidden bone hides its pieces.
class MeshRenderer final : public Drawable {
  COMPONENT(MeshRenderer)

 public:
  void Draw(Painter& painter) override;
  Bounds WorldBounds() const override;
  bool IsSkinned() const { return mesh && mesh->IsSkinned(); }
  // Finds the bones' nodes and logs those that are missing. It is done for you when needed.
  void BindBones() const;

  Asset<Mesh> mesh;
  // Each adds its look to the lit vertex colours; most meshes need none.
  std::vector<Asset<Material>> materials;
  Color color;  // a tint; see-through below alpha 1
  // The strength of the rim light. Unset: full on a mesh with bones, none on others.
  std::optional<float> rim;

 private:
  void OnCreated() override { BindBones(); }
  const std::vector<Mat4>& Pose() const;

  mutable Asset<Mesh> bound_mesh_;
  mutable std::vector<NodeRef> bones_;
  mutable std::vector<Mat4> pose_;
};

}  // namespace engine
