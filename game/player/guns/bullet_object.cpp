/*
 * Takes a shell case or tracer through one flight. Init fetches a model and remembers the mount
 * point, Drop launches it and starts its lifetime, and DropComplete hands the object to
 * SceneObjectManager. OnRecycle gives the model up, so Init has to run again before the next
 * flight.
 */
#include "game/player/guns/bullet_object.h"

#include <array>

#include "engine/core/random.h"
#include "engine/motion/timer.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/presentation/model/attach_point_map.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/audio_id.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/flow/game.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"

namespace tolvane {
namespace {

struct Lifetime {
  float shortest, longest;  // seconds
};
constexpr Lifetime kTracerLife{0.8f, 1}, kShellLife{0.5f, 0.7f};

// Both sets need the same length: RandomRoarAudio chooses between them in one expression, which
// takes a single array type.
constexpr std::array kNormalShellSounds{AudioID::SOUND_NORMALSHELL01, AudioID::SOUND_NORMALSHELL02,
                                        AudioID::SOUND_NORMALSHELL03, AudioID::SOUND_NORMALSHELL04};
constexpr std::array kScatterShellSounds{AudioID::SOUND_NORMALSHELL21, AudioID::SOUND_NORMALSHELL22,
                                         AudioID::SOUND_NORMALSHELL23, AudioID::SOUND_NORMALSHELL24};

}  // namespace

void BulletObject::Init(EnumSceneObjectType type, NodeRef gunModel, const ABAsset& effect) {
  obj_type_ = type;
  const auto mounts = gunModel->Need<AttachPointMap>();
  if (type == EnumSceneObjectType::BALLISTIC) {
    origin_ = mounts->Get("ShootPoint");
    obj_ = PoolManager::GetOrCreate(ABAsset::IsValid(effect) ? effect : ABAsset{"Effects", "Ballistic_02"});
  } else {
    origin_ = mounts->Get("ShellPoint");
    obj_ = PoolManager::GetOrCreate("Effects", "Shell", origin_);
  }
}

void BulletObject::Drop(const Vec3& dir) {
  const bool isTracer = obj_type_ == EnumSceneObjectType::BALLISTIC;
  const Lifetime life = isTracer ? kTracerLife : kShellLife;
  // Started before the model is checked, so an object without one still gets recycled. The
  // callback shares ownership and keeps the object alive until then, which requires that a
  // shared_ptr already owns it.
  Timer::After(Random::Range(life.shortest, life.longest),
               [self = shared_from_this()] { self->DropComplete(); });
  if (!obj_) return;
  // Read at launch and not in Init, as the gun may have moved in between.
  obj_->SetPosition(origin_->Position());
  obj_->SetForward(dir);
  // A shell case's `dir` already holds its speed, so the factor is 1: (0, 2, -2) flies at about
  // 2.8 units a second.
  const float speed = isTracer ? static_cast<float>(DynamicConfig::instance()->GetBulletSpeed()) : 1;
  obj_->Need<RigidBody>()->velocity = dir * speed;
}

void BulletObject::DropComplete() {
  if (obj_type_ == EnumSceneObjectType::SHELLCASE) RandomRoarAudio();
  SceneObjectManager::instance().RecycleBulletObj(obj_type_, shared_from_this());
}

void BulletObject::RandomRoarAudio() {
  // The gun in hand at the end of the case's life decides the sound; with none, the normal set
  // plays.
  const GunBase* gun = Game::instance().role().activeGun();
  const auto& sounds =
      gun && gun->config().TypeID == EnumGunType::ShotGun ? kScatterShellSounds : kNormalShellSounds;
  AudioSystem::instance().PlayAudio(sounds[Random::Range(0, static_cast<int>(sounds.size()))]);
}

// Leaves `obj_` empty, so a later OnDestroy does not destroy a model that has gone back to the
// pool.
void BulletObject::OnRecycle() { PoolManager::Recycle(std::exchange(obj_, {})); }

void BulletObject::OnDestroy() {
  if (obj_) std::exchange(obj_, {})->Destroy();
}

}  // namespace tolvane
