/*
 * Draws a mesh with one matrix for each bone. BindBones keeps a list of nodes in the order of the
 * mesh's bones, and Pose turns it into matrices for both drawing and bounds. The caches are
 * mutable, so const methods can refresh them.
 */
#include "engine/render/mesh_renderer.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/painter.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(MeshRenderer, Drawable, mesh, materials, color, rim);

void MeshRenderer::BindBones() const {
  // Nodes are looked up again only when the mesh changes, not when the tree below the node does.
  if (bound_mesh_ == mesh) return;
  bound_mesh_ = mesh;
  bones_.assign(1, &node());
  for (std::size_t i = 1; mesh && i < mesh->bones.size(); ++i) {
    const std::string& name = mesh->bones[i].name;
    NodeRef bone = node().FindDescendant(name);
    if (!bone && node().Parent()) bone = node().Parent()->FindDescendant(name);
    if (!bone)
      Log::Error(
          fmt::format("{}: no node below \"{}\" for the bone \"{}\"", mesh->name, node().Path(), name));
    // A missing bone is stored too, since positions in this list must match the mesh's bone
    // indices. Pose treats it as hidden.
    bones_.push_back(bone);
  }
}

// A hidden bone gets a matrix that shrinks its pieces to a point.
const std::vector<Mat4>& MeshRenderer::Pose() const {
  BindBones();
  pose_.clear();
  for (const NodeRef& bone : bones_)
    pose_.push_back(bone && bone->IsActiveInTree() ? bone->WorldMatrix() : Mat4(0));
  return pose_;
}

Bounds MeshRenderer::WorldBounds() const {
  Bounds bounds;
  if (!mesh) return bounds;
  const std::vector<Mat4>& pose = Pose();
  for (std::size_t i = 0; i < pose.size(); ++i) {
    // Only the zero matrix of a hidden or missing bone has 0 here, and such a bone must not widen
    // the bounds.
    if (pose[i][3][3] != 0) bounds.Add(mesh->bones[i].bounds.Transformed(pose[i]));
  }
  return bounds;
}

void MeshRenderer::Draw(Painter& painter) {
  if (!mesh) return;
  painter.DrawMesh(mesh, Pose(),
                   {.tint = color, .rim = rim.value_or(IsSkinned() ? 1 : 0), .materials = materials});
}

}  // namespace engine
