#pragma once

#include <optional>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/meshing/pieces.h"

namespace engine::meshing {

// How pieces are coloured and shaded. A group hands it down.
struct Surface {
  static constexpr int kOutward = 3;

  // Takes over what the statement says. Throws std::invalid_argument.
  void Read(Arguments& arguments);

  Vec4 low{0.8f, 0.8f, 0.8f, 1}, high{0.8f, 0.8f, 0.8f, 1};
  int gradientAxis = 1;  // or kOutward
  float vary = 0, glow = 0, gloss = 0, groundHeight = 0;
  std::optional<bool> isSmooth;
  std::string bone;
};

// Adds a piece's triangles to the mesh. `placement` leads to the space of its group, in which gradients
// run, and `group` from there to the space of the bone.
void AppendPiece(Mesh& mesh, Piece piece, const Mat4& placement, const Mat4& group, const Surface& surface,
                 std::uint8_t bone, Dice& dice);

}  // namespace engine::meshing
