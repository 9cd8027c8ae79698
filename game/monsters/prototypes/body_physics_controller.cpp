/*
 * Cycles a body through standing, falling, recovering and getting up. Off-balance that reaches
 * m_balance starts Fall, which hands the parts to physics. After the knockout, Recover turns the
 * model to match the hips and lets the parts blend back to the animation, and StartGettingUp
 * follows once they have. The states share knockoutTimer_, which counts down while falling and up
 * while getting up.
 */
#include "game/monsters/prototypes/body_physics_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/define_component.h"

namespace tolvane {
namespace {

// A part counts as blended back once its weight is 0.3 or less.
constexpr float kBlendedBackShare = 0.7f;

}  // namespace

DEFINE_COMPONENT(BodyPhysicsController, Component, animator, m_balance, m_balanceRecovery, m_knockoutTime,
                 m_getupTime, m_GOSpeedMod, m_getUpSpeed, m_getupBackAnimFlag, m_getupStomachAnimFlag);

void BodyPhysicsController::OnCreated() { parts_ = node().GetAllInTree<PhysicsBodyPart>(); }

void BodyPhysicsController::OnUpdate() {
  const float dt = Time::Delta();
  // Tested before the decay below, so a hit that just reaches m_balance still fells the body.
  if (m_currOffBalance >= m_balance && (state_ == State::DEFAULT || state_ == State::GETTING_UP)) Fall();
  m_currOffBalance *= 1 - m_balanceRecovery * dt;

  const auto isBlendedBack = [](const auto& part) { return 1 - part->blendWeight() >= kBlendedBackShare; };
  switch (state_) {
    case State::DEFAULT:
      break;
    case State::FALLING:
      knockoutTimer_ -= dt;
      // Fresh hits can keep the body down after the timer has run out.
      if (knockoutTimer_ <= 0 && m_currOffBalance <= m_balance) Recover();
      break;
    case State::RECOVERING:
      if (std::ranges::all_of(parts_, isBlendedBack)) StartGettingUp();
      break;
    case State::GETTING_UP:
      knockoutTimer_ += dt;
      if (knockoutTimer_ >= m_getupTime) state_ = State::DEFAULT;
      break;
  }
}

void BodyPhysicsController::Fall() {
  state_ = State::FALLING;
  knockoutTimer_ = m_knockoutTime;
  SetGravity(true);
  for (const auto& part : parts_) {
    // The weight is clamped, so adding 1 gives full physics from any start. The zero rate then
    // holds it there.
    part->AdjustBlendWeight(1);
    part->recoveryRate = 0;
    part->ApplyForce(m_GOVelocity * m_GOSpeedMod);
  }
}

void BodyPhysicsController::Recover() {
  state_ = State::RECOVERING;
  SetGravity(false);
  // At the default 0.25 a second, a weight of 1 needs 2.8 seconds to reach 0.3.
  for (const auto& part : parts_) part->recoveryRate = m_getUpSpeed;

  const Node& hips = parts_.at(0)->node();
  const bool isOnBack = hips.Forward().y > 0;
  // On its back the model faces where the feet point, on its stomach where the head points. This
  // is worked out before the model moves, and height is dropped below to keep the model upright.
  const Vec3 facing = isOnBack ? -hips.Up() : hips.Up();
  Node& model = animator->node();
  model.SetPosition({hips.Position().x, model.Position().y, hips.Position().z});
  model.SetForward({facing.x, 0, facing.z});
  animator->SetBool(isOnBack ? m_getupBackAnimFlag : m_getupStomachAnimFlag, true);
  animator->speed = m_getUpSpeed;
}

void BodyPhysicsController::StartGettingUp() {
  state_ = State::GETTING_UP;
  knockoutTimer_ = 0;
  animator->speed = 1;
  animator->SetBool(m_getupBackAnimFlag, false);
  animator->SetBool(m_getupStomachAnimFlag, false);
  for (const auto& part : parts_) part->recoveryRate = part->defaultRecoveryRate;
}

void BodyPhysicsController::SetGravity(bool useGravity) {
  for (const auto& part : parts_) part->node().Need<RigidBody>()->useGravity = useGravity;
}

}  // namespace tolvane
