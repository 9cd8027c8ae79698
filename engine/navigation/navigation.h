#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"

namespace engine {

class Crowd;
class NavAgent;
class NavMesh;
class NavSurface;

// Keeps the mesh of the shown NavSurface and moves the NavAgents over it.
class Navigation : public Service<Navigation> {
 public:
  Navigation();
  ~Navigation();

  // Called by Engine.
  void Step(float seconds);

 private:
  friend class NavAgent;
  friend class NavSurface;

  void Add(NavAgent& agent) { agents_.push_back(&agent); }
  void Remove(NavAgent& agent);
  void Add(NavSurface& surface);
  void Remove(NavSurface& surface);
  void DropCrowd();
  const NavMesh& MeshOf(const NavSurface& surface);

  std::vector<NavAgent*> agents_;
  std::vector<NavSurface*> surfaces_;
  // Levels share a few scenes, so the latest meshes are kept, and known again by what they were built from.
  std::vector<std::unique_ptr<NavMesh>> meshes_;
  std::unique_ptr<Crowd> crowd_;
};

}  // namespace engine
