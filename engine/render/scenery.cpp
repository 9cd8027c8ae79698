/*
 * Merges the plain meshes below a node into one on the first draw, then draws only the faces
 * chosen for the eye's position. Gather collects the parts on creation, and Draw combines them and
 * renews the choice when the eye strays.
 */
#include "engine/render/scenery.h"

#include <glm/matrix.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/panorama.h"
#include "engine/scene/define_component.h"

namespace engine {
namespace {

// The player turns but never walks. An eye that strays further than this, in metres, has the faces chosen
// anew.
constexpr float kEyeReach = 0.5f;

}  // namespace

DEFINE_COMPONENT(Scenery, Drawable);

void Scenery::Gather(const Node& from) {
  for (const Handle<MeshRenderer>& renderer : from.GetAll<MeshRenderer>()) {
    if (!renderer->IsEnabled() || !renderer->mesh || renderer->IsSkinned() || !renderer->materials.empty())
      continue;
    // The inverse takes each part into this node's space, so one matrix places the whole result.
    parts_.push_back(
        {renderer->mesh, glm::inverse(node().WorldMatrix()) * from.WorldMatrix(), renderer->color});
    // Its picture now comes from the combined mesh.
    renderer->SetEnabled(false);
  }
  for (const auto& child : from.ChildList()) {
    if (child->IsActiveSelf() && child->tag != "Moving") Gather(*child);
  }
}

void Scenery::Draw(Painter& painter) {
  if (!combined_) combined_ = Mesh::Combine(std::exchange(parts_, {}), node().name);
  const Mat4& matrix = node().WorldMatrix();
  const Vec3 eye(glm::inverse(matrix) * Vec4(painter.view().eye, 1));
  if (!seen_ || glm::distance(eye, viewpoint_) > kEyeReach) {
    viewpoint_ = eye;
    seen_ = Panorama(*combined_, eye, kEyeReach);
  }
  // Without perspective there is no single eye point to choose faces by, so the whole mesh is
  // drawn.
  painter.DrawMesh(painter.view().IsPerspective() ? seen_ : combined_, {&matrix, 1},
                   {.shadowCaster = combined_});
}

}  // namespace engine
