#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/solid.h"

class dtNavMesh;

namespace engine {

// Where agents can walk: the top of the ground within a box, less the obstacles. It has one storey.
class NavMesh {
 public:
  struct Source {
    Vec3 center, size;
    float clearance = 0, stepHeight = 0;
    std::vector<Solid> ground, obstacles;

    bool operator==(const Source&) const = default;
  };

  // Logs an error if that leaves nowhere to walk.
  explicit NavMesh(Source source);
  ~NavMesh();

  bool IsBuiltFrom(const Source& source) const { return source == source_; }
  // Null if there is nowhere to walk.
  dtNavMesh* Polygons() const { return polygons_.get(); }
  // Exact, whereas the polygons' heights are rounded. None over a hole.
  std::optional<float> GroundHeight(float x, float z) const;

 private:
  const Source source_;
  std::unique_ptr<dtNavMesh> polygons_;
};

}  // namespace engine
