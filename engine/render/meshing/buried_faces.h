#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace engine::meshing {

// The indices that one piece has added to a mesh.
struct PieceRun {
  std::size_t first = 0, end = 0;
};

// Drops the triangles that lie wholly inside one of these closed pieces and follow its bone: no pose can
// show them. See-through pieces bury nothing.
void DropBuriedFaces(Mesh& mesh, const std::vector<PieceRun>& pieces);

}  // namespace engine::meshing
