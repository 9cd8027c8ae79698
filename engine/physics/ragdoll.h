#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ragdoll_part.h"
#include "engine/physics/skeleton_pose.h"
#include "engine/scene/layer.h"

namespace engine {

class RagdollBalance;
class RagdollSimulation;

enum class RagdollMode { Animation, Physics };

// Lets physics take over an animated model: a flinch when hit, a fall, a get-up, a limp body. Its
// children are RagdollParts, the root part first, all on its own layer. See docs/content/physics.md.
//
// The solver knows the body only while it reacts or tumbles. While it is down, the model's animator and
// navigation agent are suspended and the model's node follows the body. Bones always return to their
// animated pose afterwards, also those that no clip moves.
class Ragdoll final : public Component {
  COMPONENT(Ragdoll)

 public:
  Ragdoll();
  ~Ragdoll() override;

  NodeRef model;
  // What it falls onto. On a layer that collides with none of these it cannot lose its balance, and
  // when limp it keeps its pose and goes wherever the model is moved: through the ground, for one.
  LayerMask ground;
  // How hard the joints pull toward the clip: radians a second squared, for a body of scale 1.
  float muscleSpring = 60;
  // Seconds in which the pose returns to the clip when a reaction ends or is cut short.
  float blendTime = 0.1f;
  // A change to Animation cuts a flinch short. Hits and going limp wake the body in either mode.
  RagdollMode mode = RagdollMode::Physics;

  // Follows `mode` and SetLimp late in the frame.
  bool IsPhysicsActive() const { return applied_mode_ == RagdollMode::Physics; }
  // A limp body falls and stays down. Once it is no longer limp it comes to rest and gets up.
  void SetLimp(bool limp);
  // Whether it costs solver time just now.
  bool IsSimulated() const { return simulation_ != nullptr; }

 private:
  friend class Physics;
  friend class RagdollPart;

  enum class Stance { Standing, Down, Rising };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  bool AddPart(RagdollPart& part);
  bool IsWhole() const;
  bool CanLand() const;
  float TotalMass() const;
  float GetUpTime() const;

  void PrepareStep();
  void Drive(float seconds);

  void Pose(float seconds);
  bool LosesBalance(float seconds);
  void PoseUpright(float seconds);
  void PoseDown(float seconds);
  void Fall();
  void GetUp();
  void SetPins(float pin);
  void BeginSimulation();
  void EndSimulation();
  void FollowBonesWithParts();

  std::vector<Handle<RagdollPart>> parts_;  // each after the one that it is jointed to
  Handle<RagdollBalance> balance_;
  SkeletonPose pose_;
  std::unique_ptr<RagdollSimulation> simulation_;

  RagdollMode applied_mode_ = RagdollMode::Physics;
  Stance stance_ = Stance::Standing;
  bool is_limp_ = false;
  float stance_time_ = 0, still_time_ = 0, get_up_wait_ = 0;
  float imbalance_ = 0;
  Vec3 shove_;            // the impulse of this frame's hits
  Vec3 root_part_place_;  // as last written, to notice when someone else moves it
};

}  // namespace engine
