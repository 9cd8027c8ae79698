#pragma once

#include <string>
#include <string_view>

#include "engine/render/mesh.h"

namespace engine::meshing {

// Builds the mesh that `text` describes; its first line is at `start`. Throws ContentError.
Asset<Mesh> ComposeMesh(std::string_view text, const SourceLine& start, std::string name);

}  // namespace engine::meshing
