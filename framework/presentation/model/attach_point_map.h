#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

struct AttachPoint {
  std::string key;
  NodeRef point;
  FIELDS(key, point)
};

struct StringAttachPoint {
  std::string key, point_name;
  FIELDS(key, point_name)
};

struct StringAttachPointMap {
  NodeRef root;
  std::vector<StringAttachPoint> pairs;
  FIELDS(root, pairs)
};

// A model's named mount points:
//   <AttachPointMap><attach_points key="ShootPoint" point="Body/Muzzle"/></AttachPointMap>
class AttachPointMap : public Component {
  COMPONENT(AttachPointMap)

 public:
  // The first point with that key; none if there is none.
  NodeRef Get(std::string_view key) const;
  void SetAttachActive(std::string_view key, bool isActive) const;

  // For template authors: convert between the two lists.
  void AttachesToStringMaps();
  void StringMapsToAttaches();

  std::vector<AttachPoint> attach_points;
  // The same points, as names under their parents.
  std::vector<StringAttachPointMap> attach_points_string_maps;

 private:
  void Sort();
};

}  // namespace vantrobe
