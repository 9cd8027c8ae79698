#include "engine/render/scenery.h"

#include <glm/matrix.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(Scenery, Drawable);

void Scenery::Gather(const Node& from) {
  for (const Handle<MeshRenderer>& renderer : from.GetAll<MeshRenderer>()) {
    if (!renderer->IsEnabled() || !renderer->mesh || renderer->IsSkinned() || !renderer->materials.empty())
      continue;
    parts_.push_back(
        {renderer->mesh, glm::inverse(node().WorldMatrix()) * from.WorldMatrix(), renderer->color});
    renderer->SetEnabled(false);
  }
  for (const auto& child : from.ChildList()) {
    if (child->IsActiveSelf() && child->tag != "Moving") Gather(*child);
  }
}

void Scenery::Draw(Painter& painter) {
  if (!combined_) combined_ = Mesh::Combine(std::exchange(parts_, {}), node().name);
  painter.DrawMesh(combined_, {&node().WorldMatrix(), 1}, {.isScenery = true});
}

}  // namespace engine
