#pragma once

#include "engine/render/mesh.h"

namespace engine {

// What can be seen of a mesh without bones from within `reach` of `eye`: the faces that look that way.
// The solid ones are in small blocks that run round the eye, so that a view takes a few unbroken runs of
// them.
Asset<Mesh> Panorama(const Mesh& mesh, const Vec3& eye, float reach);

}  // namespace engine
