/*
 * Registers the agent with Navigation while it is enabled; a new destination is only noted, and
 * Crowd::Instruct requests the path once the agent walks.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(NavAgent, Component, radius, height, speed, acceleration, turnSpeed);

void NavAgent::SetDestination(const Vec3& point) {
  destination_ = point;
  needs_path_ = true;
}

void NavAgent::OnEnabled() { Navigation::Get().Add(*this); }

void NavAgent::OnDisabled() { Navigation::Get().Remove(*this); }

}  // namespace engine
