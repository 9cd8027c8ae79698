#pragma once

#include <string_view>

#include "engine/render/meshing/arguments.h"
#include "engine/render/meshing/shapes.h"

namespace engine::meshing {

struct Piece {
  Shape shape;
  bool isRound = false;  // smooth unless told otherwise
};

// The shape that a statement such as "box 1,2,1 taper=.5 base" describes, before it is placed.
// Throws std::invalid_argument, also for an unknown keyword.
Piece MakePiece(std::string_view keyword, Arguments& arguments);

}  // namespace engine::meshing
