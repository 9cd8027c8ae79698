#pragma once

#include "engine/scene/node.h"
#include "game/core/objects/effect_manager.h"

// The puff of a pellet that has hit something other than a monster.
namespace tolvane {

inline void PlaySmallBoom(const Vec3& position, const Vec3& direction, float seconds) {
  EffectManager::instance().PlayEffect("Effects", "beiji_small_boom", position, direction, {}, seconds, 1);
}

// For a drop or a pickup.
inline void PlaySmallBoomAbove(const Node& item) { PlaySmallBoom(item.Position() + kUp, item.Forward(), 1); }

}  // namespace tolvane
