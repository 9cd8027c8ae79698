/*
 * Shows a pooled effect at a node. Play either shows the kept instance again or has Spawn fetch
 * and place one, and a timer then gives it back to the pool. Only reused effects are kept in
 * `effect_obj_`, so Stop has nothing to hide for the others. CopyTo transfers the definition but
 * not the playing state.
 */
#include "framework/presentation/model/effect_player.h"

#include "engine/core/log.h"
#include "engine/motion/timer.h"
#include "engine/scene/define_component.h"
#include "framework/core/pool/pool_manager.h"
#include "framework/core/text/format_text.h"
#include "framework/presentation/model/node_ex.h"

namespace vantrobe {

DEFINE_COMPONENT(EffectPlayer, Component, id, desc, mutexIDs, playPos, offset, effectPath, effectPreferb,
                 isReuse, enableReplay, lifeTime, isFollow);

void EffectPlayer::Play() {
  if (is_stop_forever_ || (is_playing_ && isReuse && !enableReplay)) return;
  is_playing_ = true;
  // Showing the kept instance again neither places it anew nor starts another timer.
  if (isReuse && effect_obj_) return effect_obj_->SetActive(true);

  const NodeRef effect = Spawn();
  if (isReuse) effect_obj_ = effect;
  if (lifeTime <= 0) return;
  // The player may be gone when the timer fires, hence the handle. The kept reference must be
  // dropped before the recycling, or a later Play would show a node that the pool may have handed
  // to someone else.
  const auto giveBack = [self = Handle(this), effect] {
    if (self && self->effect_obj_ == effect) self->effect_obj_ = {};
    PoolManager::Recycle(effect);
  };
  Timer::After(lifeTime, giveBack).OwnedBy(effect);
}

NodeRef EffectPlayer::Spawn() const {
  const NodeRef effect = PoolManager::GetOrCreate(effectPath, effectPreferb);
  if (!effect) return {};
  // A pooled instance may still stand where its last user left it, so both branches set position
  // and rotation.
  if (isFollow) {
    effect->SetParent(playPos);
    effect->SetLocalPosition(offset);
    effect->SetLocalRotation({});
  } else {
    effect->SetPosition(playPos->Position() + offset);
    effect->SetRotation(playPos->Rotation());
  }
  return effect;
}

void EffectPlayer::Stop(bool isForever) {
  // Once set, this survives a later Stop(false).
  is_stop_forever_ = is_stop_forever_ || isForever;
  if (std::exchange(is_playing_, false) && effect_obj_) effect_obj_->SetActive(false);
}

void EffectPlayer::CopyTo(EffectPlayer& other) const {
  other.id = id;
  other.desc = desc;
  other.mutexIDs = mutexIDs;
  other.offset = offset;
  other.effectPath = effectPath;
  other.effectPreferb = effectPreferb;
  other.isReuse = isReuse;
  other.enableReplay = enableReplay;
  other.isFollow = isFollow;
  other.lifeTime = lifeTime;

  other.playPos = NodeEx::FindSamePathObject(&other.node(), &node(), playPos);
  if (other.playPos) return;
  Log::Error(FormatText("copy playPos failed! not find same playPos {0} on the gameObject {1}!",
                        NodeEx::GetFullName(playPos, &node()), other.node().name));
}

}  // namespace vantrobe
