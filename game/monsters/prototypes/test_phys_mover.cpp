/*
 * Moves its node by the arrow keys and leaves the velocity on the body controller, where a fall
 * picks it up.
 */
#include "game/monsters/prototypes/test_phys_mover.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/define_component.h"
#include "game/monsters/prototypes/body_physics_controller.h"

namespace tolvane {
namespace {

float Axis(Key negative, Key positive) {
  // Opposite keys together cancel to 0.
  return static_cast<float>(Input::Get().WasPressed(positive) - Input::Get().WasPressed(negative));
}

}  // namespace

DEFINE_COMPONENT(TestPhysMover, Component, mSpeed);

void TestPhysMover::OnUpdate() {
  const auto body = node().Need<BodyPhysicsController>();
  // Off its feet, the body keeps the last m_GOVelocity, which Fall has used.
  if (body->CurrState() != BodyPhysicsController::State::DEFAULT) return;
  const Vec3 direction = Normalized(Vec3(Axis(Key::Left, Key::Right), 0, Axis(Key::Down, Key::Up)));
  body->m_GOVelocity = node().Rotation() * direction * mSpeed;
  node().SetPosition(node().Position() + body->m_GOVelocity * Time::Delta());
}

}  // namespace tolvane
