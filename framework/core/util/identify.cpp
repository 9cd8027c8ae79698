/*
 * Defines the marker component and names `value` as its field.
 */
#include "framework/core/util/identify.h"

#include "engine/scene/define_component.h"

namespace vantrobe {

DEFINE_COMPONENT(Identify, Component, value);

}  // namespace vantrobe
