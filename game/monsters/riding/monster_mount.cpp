/*
 * Makes the mount as a monster of its own and ties the two lives together through their
 * MONSTER_DEAD events. The rider's states drive the mount's animation through Walk and Idle, which
 * do nothing once the mount is gone. Either death reaches the other side: the rider is told to
 * dismount, or the mount explodes or falls.
 */
#include "game/monsters/riding/monster_mount.h"

#include "framework/core/fsm/state_machine.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/event_id.h"
#include "game/monsters/freezing/monster_frozen.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/riding/ride_states.h"

namespace tolvane {

void MonsterMount::CreateAndRide(int monsterConfigId, std::string_view attachPoint) {
  const auto mount = rider_.monsterMgr()->CreateMonster(
      monsterConfigId, {}, rider_.faceDir(), rider_.GetAttachPoint(attachPoint), /*isSummon=*/false);
  if (!mount) return;
  mount_ = mount;
  ResourceManager::Identify(mount->obj());
  rider_.frozen().SetExcludeChild(mount->obj());
  rider_.frozen().Link(*mount);
  mount_events_.emplace(mount->eventSystem()).Subscribe(EventID::MONSTER_DEAD, [this] { OnMountDead(); });
  rider_.eventSystem().Subscribe(EventID::MONSTER_DEAD, [this] { OnRiderDead(); });
}

void MonsterMount::Walk() { Drive(MonsterMountWalk::STATE_ID); }
void MonsterMount::Idle() { Drive(MonsterMountIdle::STATE_ID); }

void MonsterMount::Drive(std::string_view state) {
  const auto mount = mount_.lock();
  // Asking again for the active state does not restart it.
  if (mount && !mount->fsm().IsStateActive(state)) mount->fsm().Goto(state);
}

void MonsterMount::OnMountDead() {
  // Forgotten first, so a later death of the rider finds no mount to explode.
  mount_.reset();
  rider_.frozen().Unlink();
  if (!rider_.isDestroyed()) rider_.fsm().OnEvent(EventID::MOUNT_DEAD);
}

void MonsterMount::OnRiderDead() {
  // This reference keeps the mount alive through its own explosion, during which OnMountDead may
  // run.
  const auto mount = mount_.lock();
  if (!mount) return;
  // A rider that is already gone fell out of the world, and its mount hangs on it.
  if (rider_.isDestroyed()) {
    mount->FallOut();
  } else {
    mount->Explode();
  }
}

}  // namespace tolvane
