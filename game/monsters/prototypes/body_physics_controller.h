#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/monsters/prototypes/physics_body_part.h"

namespace tolvane {

// An experiment in ragdolls that blend each bone between physics and animation. The game's monsters use the
// engine's Ragdoll instead. Its parts are the PhysicsBodyParts below it, the hips first.
class BodyPhysicsController : public Component {
  COMPONENT(BodyPhysicsController)

 public:
  enum class State { DEFAULT, FALLING, RECOVERING, GETTING_UP };

  State CurrState() const { return state_; }
  void Fall();
  void Recover();

  Handle<Animator> animator;
  float m_currOffBalance = 0;  // hits add to it; at m_balance the body falls
  float m_balance = 100;
  float m_balanceRecovery = 1;                // share of the off-balance lost in a second
  float m_knockoutTime = 2, m_getupTime = 1;  // seconds
  Vec3 m_GOVelocity;                          // of the mover, carried into a fall
  float m_GOSpeedMod = 15;
  float m_getUpSpeed = 0.25f;  // of the animator, while the parts blend back
  std::string m_getupBackAnimFlag, m_getupStomachAnimFlag;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void StartGettingUp();
  void SetGravity(bool useGravity);

  std::vector<Handle<PhysicsBodyPart>> parts_;
  State state_ = State::DEFAULT;
  float knockoutTimer_ = 0;
};

}  // namespace tolvane
