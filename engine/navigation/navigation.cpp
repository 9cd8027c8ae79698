/*
 * Runs one crowd over the surface enabled last. Adding or removing a surface only drops the crowd;
 * the next step makes a new one on a mesh that is either found among those kept or built. Agents
 * and surfaces are held as plain pointers, so each has to be removed before it is destroyed.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr std::size_t kMeshesKept = 4;

std::vector<Solid> SolidsIn(const NavSurface& surface, LayerMask layers) {
  std::vector<Solid> solids;
  // The sphere reaches the box's corners: for the default size 30 10 80 its radius is about 43, so
  // solids outside the box can be among the result.
  for (const auto& collider :
       Physics::Overlapping(surface.node().Position(), glm::length(surface.size) / 2, layers)) {
    solids.push_back(collider->InWorld());
  }
  return solids;
}

}  // namespace

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::Step(float seconds) {
  if (surfaces_.empty()) return;
  if (!crowd_) crowd_ = std::make_unique<Crowd>(MeshOf(*surfaces_.back()));
  if (seconds > 0) crowd_->Step(agents_, seconds);
}

void Navigation::Remove(NavAgent& agent) {
  std::erase(agents_, &agent);
  if (crowd_) crowd_->Leave(agent);
}

void Navigation::Add(NavSurface& surface) {
  surfaces_.push_back(&surface);
  DropCrowd();
}

void Navigation::Remove(NavSurface& surface) {
  std::erase(surfaces_, &surface);
  DropCrowd();
}

void Navigation::DropCrowd() {
  if (!crowd_) return;
  for (NavAgent* agent : agents_) crowd_->Leave(*agent);
  crowd_.reset();
}

const NavMesh& Navigation::MeshOf(const NavSurface& surface) {
  NavMesh::Source source{.center = surface.node().Position(),
                         .size = surface.size,
                         .clearance = surface.clearance,
                         .stepHeight = surface.stepHeight,
                         .ground = SolidsIn(surface, surface.ground),
                         .obstacles = SolidsIn(surface, surface.obstacles)};
  for (const auto& mesh : meshes_) {
    if (mesh->IsBuiltFrom(source)) return *mesh;
  }
  // Runs only while there is no crowd, so the mesh erased is not one being walked on. The oldest
  // built goes first, however recently it was found again.
  if (meshes_.size() == kMeshesKept) meshes_.erase(meshes_.begin());
  return *meshes_.emplace_back(std::make_unique<NavMesh>(std::move(source)));
}

}  // namespace engine
