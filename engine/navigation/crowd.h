#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"

class dtCrowd;

namespace engine {

class NavAgent;
class NavMesh;

// Steers agents over one mesh, which must outlive it. An agent joins once its node is near the mesh.
class Crowd {
 public:
  explicit Crowd(const NavMesh& mesh);
  ~Crowd();

  void Step(const std::vector<NavAgent*>& agents, float seconds);
  void Leave(NavAgent& agent);

 private:
  void Join(NavAgent& agent);
  void Instruct(NavAgent& agent);
  void MoveNode(NavAgent& agent, float seconds) const;
  Vec3 PlaceOnGround(const NavAgent& agent) const;

  const NavMesh& mesh_;
  std::unique_ptr<dtCrowd> crowd_;  // null if the mesh is empty
};

}  // namespace engine
