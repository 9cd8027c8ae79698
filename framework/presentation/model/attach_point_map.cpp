/*
 * Finds a model's mount points by key and converts between two forms of the same list: node
 * references, and names grouped under their parent nodes. Each conversion empties its destination
 * before filling it, so whatever stood only there is lost.
 */
#include "framework/presentation/model/attach_point_map.h"

#include <strings.h>

#include <algorithm>

#include "engine/scene/define_component.h"

namespace vantrobe {

DEFINE_COMPONENT(AttachPointMap, Component, attach_points, attach_points_string_maps);

NodeRef AttachPointMap::Get(std::string_view key) const {
  // Letter case counts here, unlike in Sort: "shootpoint" does not find "ShootPoint".
  const auto found = std::ranges::find(attach_points, key, &AttachPoint::key);
  return found == attach_points.end() ? nullptr : found->point;
}

void AttachPointMap::SetAttachActive(std::string_view key, bool isActive) const {
  if (const NodeRef point = Get(key)) point->SetActive(isActive);
}

void AttachPointMap::AttachesToStringMaps() {
  auto& maps = attach_points_string_maps;
  maps.clear();
  for (const auto& [key, point] : attach_points) {
    auto map = std::ranges::find(maps, point->Parent(), &StringAttachPointMap::root);
    // The insertion may move the whole vector, so `map` has to take the returned iterator.
    if (map == maps.end()) map = maps.insert(map, {point->Parent()});
    map->pairs.push_back({key, point->name});
  }
}

void AttachPointMap::StringMapsToAttaches() {
  attach_points.clear();
  for (const auto& [root, pairs] : attach_points_string_maps) {
    for (const auto& [key, name] : pairs) attach_points.push_back({key, root->Find(name)});
  }
  Sort();
}

// As in a dictionary: case does not count.
void AttachPointMap::Sort() {
  // Stable, so that among equal keys the one listed first stays first, and Get goes on returning
  // it.
  std::ranges::stable_sort(attach_points, [](const AttachPoint& a, const AttachPoint& b) {
    return strcasecmp(a.key.c_str(), b.key.c_str()) < 0;
  });
}

}  // namespace vantrobe
