/*
 * Takes a lobbed object from the hand to its explosion and then gives it and its model back.
 * Create hooks arrival and contact to Explode, Launch frees the model from the hand and lists the
 * grenade as flying, and GiveBack unlists it and recycles or destroys it. can_explore_ lets a
 * single explosion through per Create.
 */
#include "game/player/secondary/grenade.h"

#include "engine/motion/node_tweens.h"
#include "engine/motion/timer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/presentation/motion/parapola_launcher.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/audio_id.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/core/objects/collision_listener.h"
#include "game/core/objects/effect_manager.h"
#include "game/screens/widgets/auto_motion.h"

namespace tolvane {
namespace {

constexpr float kGravity = -9.8f;
constexpr float kEffectSeconds = 3;
// It flies larger than life to stay visible, but at that size it would fill the screen as it leaves the hand.
constexpr float kGrowSeconds = 0.35f;

// Allocated once and not freed, so no grenade is destroyed by static cleanup at exit. The list
// shares ownership of what is in the air.
std::vector<std::shared_ptr<Grenade>>& Flying() {
  static auto& flying = *new std::vector<std::shared_ptr<Grenade>>;
  return flying;
}

// In the hand it neither collides nor spins.
void SetFlying(Node& model, bool isFlying) {
  if (const auto collider = model.Get<Collider>()) collider->SetEnabled(isFlying);
  if (const auto spin = model.Get<AutoRandomRotate>()) spin->SetEnabled(isFlying);
}

}  // namespace

std::shared_ptr<Grenade> Grenade::Take(ObjectPool<Grenade>& pool, const ABAsset& res, NodeRef parent) {
  const std::shared_ptr<Grenade> grenade = pool.GetOrCreate();
  grenade->pool_ = &pool;
  grenade->Create(PoolManager::GetOrCreate(res, parent));
  return grenade;
}

void Grenade::Create(NodeRef node) {
  obj_ = node;
  SetFlying(*node, false);
  // This strong reference lets the model keep its grenade alive. It forms a cycle, which OnRecycle
  // breaks by clearing onArrive.
  node->GetOrAdd<ParapolaLauncher>()->onArrive.Add([self = shared_from_this()] { self->Explode(); });
  // Assigned rather than added, so a pooled model drops the handler of its previous grenade; the
  // weak reference does not prolong that one's life.
  node->GetOrAdd<CollisionListener>()->onCollisionEnter = [weak = weak_from_this()](const Collision&) {
    if (const auto self = weak.lock()) self->Explode();
  };
  can_explore_ = true;
}

void Grenade::Show() { obj_->SetActive(true); }
void Grenade::Hide() { obj_->SetActive(false); }

void Grenade::SetExplodeInfo(Blast blast, bool isBullet) {
  blast_ = std::move(blast);
  isGrenadeBullet = isBullet;
}

void Grenade::Launch(const Vec3& target, float angle) {
  obj_->SetParent({});
  TweenScale(obj_, Vec3(static_cast<float>(DynamicConfig::instance()->grenadeThrowSize)), kGrowSeconds);
  SetFlying(*obj_, true);
  const auto launcher = obj_->Need<ParapolaLauncher>();
  if (obj_->Get<AutoRandomRotate>()) launcher->isRotate = false;
  // Listed before the launch, so that GiveBack finds the entry however soon the flight ends.
  Flying().push_back(shared_from_this());
  launcher->Launch(target, angle, kGravity, 0);
}

void Grenade::Explode() {
  // Contact and arrival can both report the same landing; the second finds the flag already
  // cleared.
  if (!std::exchange(can_explore_, false)) return;
  // Copied now because GiveBack takes the model away before the delayed damage is dealt.
  const Vec3 position = obj_->Position();
  AudioSystem::instance().PlayAudio(AudioID::SOUND_SUFFER01);
  EffectManager::instance().PlayEffect(blast_.effect.ab, blast_.effect.prefab, position, kForward, {},
                                       kEffectSeconds, blast_.effectScale);
  Timer::After(GlobalConfig::EXPLORE_DAMAGE_DELAY, [self = shared_from_this(), position] {
    Game::instance().cur_level().Explode(position, self->blast_.force, self->blast_.radius, self->damage,
                                         self->isPercentDamage, self->isGrenadeBullet);
  });
  GiveBack();
}

// GiveBack erases the grenade from the list, which is what ends the loop.
void Grenade::DiscardFlying() {
  while (!Flying().empty()) Flying().back()->GiveBack();
}

void Grenade::GiveBack() {
  // Holds the grenade through this call, as the list entry and the onArrive handler may be its
  // last owners.
  const std::shared_ptr<Grenade> self = shared_from_this();
  std::erase(Flying(), self);
  pool_ ? pool_->Recycle(self) : OnDestroy();
}

void Grenade::OnRecycle() {
  can_explore_ = false;
  if (!obj_) return;
  const auto launcher = obj_->Need<ParapolaLauncher>();
  // The flight and the tweens are ended before the model returns to its pool, or they would go on
  // moving and scaling it for its next user.
  launcher->Stop();
  launcher->onArrive.Clear();
  Tween::KillAll(obj_);
  PoolManager::Recycle(std::exchange(obj_, {}));
}

void Grenade::OnDestroy() {
  can_explore_ = false;
  if (obj_) std::exchange(obj_, {})->Destroy();
}

}  // namespace tolvane
