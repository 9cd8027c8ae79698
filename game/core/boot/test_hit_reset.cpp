/*
 * Calls ResourceManager::Identify on the body in a frame where R was pressed, to reset its
 * transform during tuning.
 */
#include "game/core/boot/test_hit_reset.h"

#include "engine/input/input.h"
#include "engine/scene/define_component.h"
#include "framework/core/resources/resource_manager.h"

namespace tolvane {

DEFINE_COMPONENT(TestHitReset, Component, body);

void TestHitReset::Test3() { ResourceManager::Identify(body); }

void TestHitReset::OnUpdate() {
  if (Input::Get().WasPressed(Key::R)) Test3();
}

}  // namespace tolvane
