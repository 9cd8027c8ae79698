/*
 * Enabling lists the surface with Navigation and disabling unlists it; either drops the current
 * crowd, so the next step starts from the surface then last.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(NavSurface, Component, size, ground, obstacles, clearance, stepHeight);

NavSurface::NavSurface() : ground(LayerMask::Named({"Ground"})), obstacles(LayerMask::Named({"Scenes"})) {}

void NavSurface::OnEnabled() { Navigation::Get().Add(*this); }

void NavSurface::OnDisabled() { Navigation::Get().Remove(*this); }

}  // namespace engine
