/*
 * Defines the balance component, which holds settings and signals but no logic.
 */
#include "engine/physics/ragdoll_balance.h"

#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(RagdollBalance, Component, tolerance, recoveryTime, getUpFromBack, getUpFromFront,
                 getUpTime);

}  // namespace engine
