/*
 * Merges the meshes of one node's tree into a single mesh on another node, if their renderers name
 * at most one material. A refused merge leaves the target's mesh and materials alone, but its
 * renderer has been added and its position and rotation reset by then.
 */
#include "framework/presentation/model/mesh_combiner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/define_component.h"

namespace vantrobe {

DEFINE_COMPONENT(MeshCombiner, Component, combineTo, combineFrom);

void MeshCombiner::Combine() const {
  if (combineFrom->ChildCount() == 0) return Log::Message("combine from object have no child");
  const Handle<MeshRenderer> target = combineTo->GetOrAdd<MeshRenderer>();
  // The parts are placed by their world matrices, so the target has to sit unrotated at the origin
  // to show them where they were.
  combineTo->SetPosition({});
  combineTo->SetRotation({});

  std::vector<Mesh::Placed> parts;
  std::vector<Asset<Material>> materials;
  std::string names;
  for (const auto& renderer : combineFrom->GetAllInTree<MeshRenderer>()) {
    if (renderer->mesh) parts.push_back({renderer->mesh, renderer->node().WorldMatrix(), renderer->color});
    for (const auto& material : renderer->materials) {
      // Materials count as the same by name: "Stone", "Stone", "Wood" are listed as "Stone,Wood"
      // and refused.
      if (std::ranges::count(materials, material->name, &Material::name) > 0) continue;
      names += (materials.empty() ? "" : ",") + material->name;
      materials.push_back(material);
    }
  }
  if (materials.size() > 1)
    return Log::Error("can't combine mesh use more than on material. now detect " + names);

  target->mesh = Mesh::Combine(parts, combineFrom->name + "-CombinedMesh");
  target->materials = materials;
}

}  // namespace vantrobe
