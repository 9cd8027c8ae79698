/*
 * Moves an animated model between its clip and a solver body. Hits leave their mark in the parts'
 * pins, velocity and spin, in `imbalance_` and in `shove_`. PrepareStep and Drive pass the motion
 * to the solver early in the frame, and Pose later picks the stance, writes the bones and then
 * lets the part nodes follow them. `stance_` runs from Standing to Down to Rising and back, and
 * `simulation_` exists only while a pin is below 1 or a fallen body still moves.
 */
#include "engine/physics/ragdoll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll_balance.h"
#include "engine/physics/ragdoll_simulation.h"
#include "engine/scene/define_component.h"

namespace engine {
namespace {

// A pin knocked to 0 is back at 1 after about 0.56 seconds.
constexpr float kPinRecovery = 1.8f;  // a second
// Muscles give out over this time, so that a body topples and flails before it folds up.
constexpr float kLimpFadeTime = 0.25f;
constexpr float kStumbleFadeTime = 0.5f;
constexpr float kToppleSpeed = 1.5f;  // backward, of the topmost parts
constexpr float kFlinchCarryOver = 0.25f;
constexpr float kRestSpeed = 0.15f;
constexpr float kGetUpSpeed = 0.6f;  // one that wants to rise does not wait to lie quite still
constexpr float kRestTime = 0.2f;
// A body that never comes to rest gets up all the same.
constexpr float kLongestTumble = 3;
constexpr float kGetUpBlendShare = 0.3f;
constexpr float kGroundSearchDepth = 2;

}  // namespace

DEFINE_COMPONENT(Ragdoll, Component, model, ground, muscleSpring, blendTime);

Ragdoll::Ragdoll() : ground(LayerMask::Named({"Ground"})) {}
Ragdoll::~Ragdoll() = default;

void Ragdoll::OnCreated() {
  if (const NodeRef owner = node().Parent()) balance_ = owner->GetInTree<RagdollBalance>();
  for (const Handle<RagdollPart>& part : node().GetAllInTree<RagdollPart>()) {
    if (!AddPart(*part)) {
      Log::Error(part->node().Path() +
                 ": a ragdoll part needs a bone of the model, below those of the parts before it");
    }
  }
}

// Parts must arrive parent first, because the simulation looks for a parent's body among those it
// has already made. Only the first part may lack a parent.
bool Ragdoll::AddPart(RagdollPart& part) {
  if (!model) return false;
  if (!part.bone) part.bone = model->FindDescendant(part.node().name);
  if (!part.bone) return false;
  for (const Handle<RagdollPart>& earlier : parts_) {
    if (earlier->bone->IsWithin(*part.bone)) return false;
    // The last match wins, which is the nearest bone above: after hips and spine, a head ends up
    // jointed to the spine.
    if (part.bone->IsWithin(*earlier->bone)) part.parent_ = earlier;
  }
  if (!parts_.empty() && !part.parent_) return false;
  part.Bind(*this);
  parts_.push_back(&part);
  pose_.AddBone(part.bone);
  return true;
}

void Ragdoll::OnEnabled() {
  Physics::Get().ragdolls_.push_back(this);
  if (IsWhole()) FollowBonesWithParts();
}

void Ragdoll::OnDisabled() {
  std::erase(Physics::Get().ragdolls_, this);
  simulation_.reset();
}

void Ragdoll::SetLimp(bool limp) {
  is_limp_ = limp;
  get_up_wait_ = 0;
  // A body that is already down just stays down. Resetting the wait gives it the full
  // `kLongestTumble` again once it is no longer limp.
  if (limp && stance_ != Stance::Down && IsWhole()) Fall();
}

// Part and bone handles can go empty during play, so the callers test this before they follow
// them.
bool Ragdoll::IsWhole() const {
  const auto isWhole = [](const Handle<RagdollPart>& part) { return part && part->bone; };
  return model && !parts_.empty() && std::all_of(parts_.begin(), parts_.end(), isWhole);
}

bool Ragdoll::CanLand() const {
  return (Physics::Get().solver_->CollidesWith(node().layer).bits & ground.bits) != 0;
}

float Ragdoll::TotalMass() const {
  float total = 0;
  for (const Handle<RagdollPart>& part : parts_) total += part->Mass();
  return total;
}

// --- Early in the frame, with the solver.

void Ragdoll::PrepareStep() {
  if (!simulation_) return;
  if (!IsWhole()) return simulation_.reset();
  const Node& root = parts_.front()->node();
  // Compares local places, so moving the ragdoll's own node does not count, only moving the root
  // part within it.
  if (stance_ != Stance::Down || root.LocalPosition() == root_part_place_) return;
  simulation_->Shift(root.Position() - node().ToWorld(root_part_place_));
  root_part_place_ = root.LocalPosition();
}

void Ragdoll::Drive(float seconds) {
  if (!simulation_) return;
  // A body that is on its feet goes where its clip says, whatever is in the way.
  if (stance_ != Stance::Down) return simulation_->Drive(seconds, muscleSpring, SolverBody::kNoLayer);
  // The fade is squared: a limp body after 0.125 seconds has a tone of 0.5 and a quarter of its
  // muscle, 15 of 60.
  const float tone = Clamp01(1 - stance_time_ / (is_limp_ ? kLimpFadeTime : kStumbleFadeTime));
  simulation_->Drive(seconds, muscleSpring * tone * tone, node().layer);
}

// --- Late in the frame, over the animator's pose.

void Ragdoll::Pose(float seconds) {
  if (!IsWhole()) return;
  const RagdollMode wanted = is_limp_ ? RagdollMode::Physics : mode;
  if (std::exchange(applied_mode_, wanted) != wanted && wanted == RagdollMode::Animation &&
      stance_ != Stance::Down) {
    // With full pins PoseUpright finds no reaction, ends the simulation and blends back to the
    // clip in this same frame.
    SetPins(1);
  }

  const bool losesBalance = LosesBalance(seconds);
  if (losesBalance) Fall();
  stance_time_ += seconds;
  stance_ == Stance::Down ? PoseDown(seconds) : PoseUpright(seconds);
  FollowBonesWithParts();
  shove_ = {};

  const bool regainsBalance = stance_ == Stance::Rising && stance_time_ >= GetUpTime();
  if (regainsBalance) {
    stance_ = Stance::Standing;
    if (const auto agent = model->Get<NavAgent>()) agent->isSuspended = false;
  }
  if (balance_ && losesBalance) balance_->onLoseBalance.Raise();
  if (balance_ && regainsBalance) balance_->onRegainBalance.Raise();
}

// Tests the sum before fading it, so a hit counts in full in its first frame. With the defaults, 9
// fades to about 3.3 in 0.35 seconds. Hits taken while down or rising are forgotten.
bool Ragdoll::LosesBalance(float seconds) {
  if (!balance_ || !balance_->IsRunning() || stance_ != Stance::Standing || !CanLand()) {
    imbalance_ = 0;
    return false;
  }
  const bool isOverwhelmed = imbalance_ >= balance_->tolerance;
  imbalance_ *= balance_->recoveryTime > 0 ? std::exp(-seconds / balance_->recoveryTime) : 0;
  return isOverwhelmed;
}

void Ragdoll::PoseUpright(float seconds) {
  bool isReacting = false;
  for (const Handle<RagdollPart>& part : parts_) {
    isReacting |= part->pin_ < 1;
    part->pin_ = std::min(1.0f, part->pin_ + kPinRecovery * seconds);
  }

  // Comes before AimAtBones, which must see the clip's pose and not the simulated one that was
  // shown last frame.
  pose_.RestoreAnimated();
  if (!isReacting) {
    if (simulation_) pose_.StartBlend(blendTime);
    EndSimulation();
  }
  pose_.ApplyBlend(seconds);
  if (isReacting) {
    BeginSimulation();
    simulation_->AimAtBones(seconds);
    simulation_->ShowOnBones();
  }
  if (isReacting || pose_.IsBlending()) pose_.Remember();
}

void Ragdoll::PoseDown(float seconds) {
  pose_.Hold();
  const Vec3 thrown = shove_ / TotalMass();
  for (const Handle<RagdollPart>& part : parts_) {
    part->velocity += thrown;
    // EndSimulation leaves velocities at zero, so any motion here is a new push and wakes the
    // resting body.
    if (!simulation_ && part->velocity != Vec3()) still_time_ = 0;
  }

  if (still_time_ < kRestTime && CanLand()) {
    BeginSimulation();
    still_time_ = simulation_->Speed() < (is_limp_ ? kRestSpeed : kGetUpSpeed) ? still_time_ + seconds : 0;
    // Moving the model carries its bones along, so they are placed from the bodies only after it.
    model->SetPosition(simulation_->Foothold());
    simulation_->ShowOnBones();
    pose_.Remember();
  } else {
    EndSimulation();
  }

  if (is_limp_) return;
  get_up_wait_ += seconds;
  if (!simulation_ || get_up_wait_ > kLongestTumble) GetUp();
}

void Ragdoll::Fall() {
  stance_ = Stance::Down;
  stance_time_ = still_time_ = get_up_wait_ = 0;
  SetPins(0);
  pose_.Hold();
  if (const auto animator = model->Get<Animator>()) animator->paused = true;
  if (const auto agent = model->Get<NavAgent>()) agent->isSuspended = true;

  // Without a nudge it would sink straight down into a heap.
  const float feet = model->Position().y;
  // Twice the root part's height stands for the whole body. With hips 1 above the feet, a part at
  // 1.8 gets 1.35 of backward speed, the hips 0.75 and the feet none.
  const float height = std::max(parts_.front()->Shape().center.y - feet, 0.1f) * 2;
  for (const Handle<RagdollPart>& part : parts_) {
    part->velocity *= kFlinchCarryOver;
    part->spin *= kFlinchCarryOver;
    part->velocity -= model->Forward() * (kToppleSpeed * Clamp01((part->Shape().center.y - feet) / height));
  }
}

void Ragdoll::GetUp() {
  stance_ = Stance::Rising;
  stance_time_ = 0;
  SetPins(1);
  EndSimulation();

  // The model is put where the clip's first pose best matches the way that the body lies.
  Node& hips = *parts_.front()->bone;
  const Vec3 position = hips.Position();
  const Quat rotation = hips.Rotation();
  const bool isOnBack = hips.Forward().y > 0;
  // Lying flat, the forward axis is vertical and drops out below, so the up axis decides. On its
  // back with the head toward -Z, the sum is (0, 1, 1) and the model faces +Z, toward the feet.
  const Vec3 facing = hips.Forward() + (isOnBack ? -hips.Up() : hips.Up());
  const auto floor = Physics::CastRay({position, -kUp}, kGroundSearchDepth * hips.WorldScale().y, ground);
  model->SetPosition(floor ? floor->point : Vec3(position.x, model->Position().y, position.z));
  model->SetForward({facing.x, 0, facing.z});
  // Placing the model dragged the hips along; this puts them back where the body lay, as the start
  // of the blend.
  hips.SetPosition(position);
  hips.SetRotation(rotation);
  pose_.Remember();

  bool hasClip = false;
  if (const auto animator = model->Get<Animator>()) {
    animator->paused = false;
    hasClip = balance_ && animator->Play(isOnBack ? balance_->getUpFromBack : balance_->getUpFromFront);
    // Whatever it was doing when it fell is over, and must raise no more events.
    if (!hasClip && !animator->Clips().empty()) animator->Play(animator->Clips().front()->name);
  }
  // With a clip and the default 1.1 seconds, the blend takes 0.33 and the clip shows for the rest.
  // Without one, the blend is the whole rise.
  pose_.StartBlend(GetUpTime() * (hasClip ? kGetUpBlendShare : 1));
}

float Ragdoll::GetUpTime() const { return balance_ ? balance_->getUpTime : blendTime; }

void Ragdoll::SetPins(float pin) {
  for (const Handle<RagdollPart>& part : parts_) part->pin_ = pin;
}

void Ragdoll::BeginSimulation() {
  if (!simulation_) simulation_ = std::make_unique<RagdollSimulation>(*Physics::Get().solver_, parts_);
}

// Clears the motion too, or the next simulation would start with leftover speed.
void Ragdoll::EndSimulation() {
  simulation_.reset();
  for (const Handle<RagdollPart>& part : parts_) part->velocity = part->spin = {};
}

void Ragdoll::FollowBonesWithParts() {
  for (const Handle<RagdollPart>& part : parts_) {
    part->node().SetPosition(part->bone->Position());
    part->node().SetRotation(part->bone->Rotation());
  }
  root_part_place_ = parts_.front()->node().LocalPosition();
}

}  // namespace engine
