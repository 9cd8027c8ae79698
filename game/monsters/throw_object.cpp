/*
 * Takes an object from a monster's hand along an arc to one of two ends, arrival or being shot
 * down. Create fetches a pooled node and hooks up the arrival, with collider and spin switched
 * off; Launch frees the node, switches them on and starts the flight. Both ends finish in Destroy,
 * which hands the object to its manager, and OnRecycle then clears it for the next use.
 */
#include "game/monsters/throw_object.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/presentation/motion/parapola_launcher.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/audio_id.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/core/objects/effect_manager.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/core/objects/scene_object_view.h"
#include "game/player/role.h"
#include "game/screens/widgets/auto_motion.h"

namespace tolvane {
namespace {

constexpr float kMinSpeed = 10, kMaxSpeed = 30;
constexpr float kSlowGravity = -0.8f, kFullGravity = -9.8f;
constexpr float kWeaponBlastLife = 3, kDebrisLife = 1;
constexpr char kHintClip[] = "Hint";

// Does nothing when the node lacks the component, so callers needn't know which parts an object
// has.
template <class T>
void Switch(NodeRef node, bool on) {
  if (const auto component = node->Get<T>()) component->SetEnabled(on);
}

}  // namespace

void ThrowObject::Create(std::string_view respath, std::string_view res, NodeRef parent,
                         std::function<void()> OnComplete) {
  onComplete = std::move(OnComplete);
  obj_ = PoolManager::GetOrCreate(respath, res, parent);
  // Without a node there is no launcher either, and Launch then gives the object back instead of
  // throwing it.
  if (!obj_) return;
  launcher_ = obj_->GetOrAdd<ParapolaLauncher>();
  // Held weakly, since this object also holds the launcher and its callback must not keep the
  // object alive.
  launcher_->onArrive.Add([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->OnArrive();
  });
  const auto view = obj_->GetOrAdd<SceneObjectView>();
  view->objectType = EnumSceneObjectType::THROW_WEAPON;
  view->throwObj = weak_from_this();

  Switch<Collider>(obj_, false);
  Switch<AutoRandomRotate>(obj_, false);
  if (const auto hint = obj_->Get<ClipPlayer>()) {
    // A node from the pool may have been put back in the middle of the clip.
    hint->Stop();
    hint->ShowFrame(kHintClip, 0);
  }
}

void ThrowObject::SetExplodeInfo(bool is_explode, float radius, float force, std::string effectpath,
                                 std::string effect) {
  is_explode_ = is_explode;
  explosion_radius_ = radius;
  explosion_force_ = force;
  explosion_effect_path_ = std::move(effectpath);
  explosion_effect_ = std::move(effect);
}

void ThrowObject::Launch(const Vec3& targetpos, float speed, bool gChange) {
  if (!obj_) return Destroy();
  is_alive_ = true;
  obj_->SetParent({});
  Switch<Collider>(obj_, true);
  Switch<AutoRandomRotate>(obj_, true);
  // The launcher turns the object only when it has no spinner, so the two don't compete for its
  // rotation.
  launcher_->isRotate = !obj_->Get<AutoRandomRotate>();
  const auto hint = obj_->Get<ClipPlayer>();
  if (hint && Game::instance().cur_level().levelID() <= GlobalConfig::SHOW_MONSTER_TAG) hint->Play(kHintClip);

  // With `gChange`, a speed of 20 gives 0.5 and a gravity of -5.3. Speeds up to 10 give -0.8, and
  // those from 30 on give the full -9.8, as does a throw without `gChange`.
  const float fastness = gChange ? Clamp01((speed - kMinSpeed) / (kMaxSpeed - kMinSpeed)) : 1;
  launcher_->LaunchByHorSpeed(targetpos, speed, Lerp(kSlowGravity, kFullGravity, fastness));
}

Vec3 ThrowObject::position() const { return obj_ ? obj_->Position() : Vec3(); }

void ThrowObject::OnArrive() {
  is_alive_ = false;
  if (onComplete) {
    // The member is emptied before the call, so the callback can't run twice.
    std::exchange(onComplete, nullptr)();
  } else {
    Explode();
    Game::instance().role().ModHp(-damage);
    AudioSystem::instance().PlayAudio(AudioID::SOUND_SUFFER01);
  }
  Destroy();
}

void ThrowObject::OnHit() {
  // The flag drops before the blast below, so a second hit, or its own blast catching it, ends
  // here.
  if (!std::exchange(is_alive_, false)) return;
  // The callback or the blast may drop the last other reference, and Destroy still needs a living
  // object.
  const auto keepAlive = shared_from_this();
  if (onShotDown) onShotDown();
  if (is_explode_) {
    Explode();
  } else {
    EffectManager::instance().PlayEffect(GlobalConfig::THROW_OBJ_EXPLORE_EFFECT, position() + kUp,
                                         obj_->Forward(), {}, kDebrisLife);
  }
  Destroy();
}

void ThrowObject::Explode() {
  if (!is_explode_) return;
  EffectManager::instance().PlayEffect(explosion_effect_path_, explosion_effect_, position(), kForward, {},
                                       kWeaponBlastLife, 1);
  Game::instance().cur_level().Explode(position(), explosion_force_, explosion_radius_, damage,
                                       /*isPercentDamage=*/false, /*isGrenadeBullet=*/false);
}

void ThrowObject::Destroy() {
  is_alive_ = false;
  SceneObjectManager::instance().RecycleThrowObject(shared_from_this());
}

void ThrowObject::OnRecycle() {
  if (launcher_) {
    launcher_->Stop();
    // The launcher stays on the pooled node, so an old listener would fire along with the one that
    // the next Create adds.
    launcher_->onArrive.Clear();
  }
  PoolManager::Recycle(std::exchange(obj_, {}));
  launcher_ = {};
  is_alive_ = is_explode_ = false;
  onComplete = onShotDown = nullptr;
}

// Unlike OnRecycle, this destroys the node instead of returning it to the pool.
void ThrowObject::OnDestroy() {
  is_alive_ = false;
  if (launcher_) launcher_->Stop();
  if (obj_) obj_->Destroy();
}

}  // namespace tolvane
