#pragma once

#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// For template authors: merges the meshes below one node, which must share a material, onto another.
class MeshCombiner : public Component {
  COMPONENT(MeshCombiner)

 public:
  void Combine() const;

  NodeRef combineTo, combineFrom;
};

}  // namespace vantrobe
