#pragma once

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

// Declares that the plain meshes on and below its node never change. When first drawn they become one
// mesh, which takes a dozen calls however many nodes there are, and casts the sun's shadows. Meshes
// with bones or materials, and those on nodes tagged "Moving" or below them, are left alone.
class Scenery final : public Drawable {
  COMPONENT(Scenery)

 public:
  void Draw(Painter& painter) override;

 private:
  void OnCreated() override { Gather(node()); }
  void Gather(const Node& from);

  std::vector<Mesh::Placed> parts_;  // until they are combined, which a run that draws nothing is spared
  Asset<Mesh> combined_;
  Asset<Mesh> seen_;  // the half of it that faces `viewpoint_`
  Vec3 viewpoint_;
};

}  // namespace engine
