#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "game/base.h"

namespace playtest {

using namespace tolvane;

// Something worth shooting.
struct Target {
  NodeRef node;  // tells it from the others, from frame to frame
  Vec3 body;
  std::optional<Vec3> weakSpot;
  // Roughly in metres toward the front line: the highest is shot first.
  float urgency = 0;
  bool isMonster = false;
  // The middles of all its parts, where it can be seen: only for FindMonsters.
  std::vector<Vec3> parts;
};

// The monsters, useful barrels, thrown objects and pickups of the running battle.
std::vector<Target> FindTargets();
// Only the living counted monsters that are out of the ground: what a newcomer goes for.
std::vector<Target> FindMonsters();
// The living counted monsters within `radius` of a point.
int CountMonstersNear(const Vec3& point, float radius);

}  // namespace playtest
