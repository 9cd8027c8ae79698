/*
 * Resolves an id to a player by scanning the list gathered at creation, then starts or stops that
 * player. PlayEffect also stops the effects that the player excludes.
 */
#include "framework/presentation/model/effect_player_manager.h"

#include "engine/scene/define_component.h"
#include "framework/presentation/model/effect_player.h"

namespace vantrobe {

DEFINE_COMPONENT(EffectPlayerManager, Component);

void EffectPlayerManager::OnCreated() { effect_players_ = node().GetAll<EffectPlayer>(); }

Handle<EffectPlayer> EffectPlayerManager::GetEffectPlayer(int id) const {
  for (const Handle<EffectPlayer>& player : effect_players_) {
    // A player may have been destroyed since the list was made, so its handle is tested first. Of
    // duplicate ids, the first living one wins.
    if (player && player->id == id) return player;
  }
  return {};
}

void EffectPlayerManager::PlayEffect(int id) {
  const Handle<EffectPlayer> player = GetEffectPlayer(id);
  if (!player) return;
  player->Play();
  // Exclusion works one way: if 1 lists 2, playing 1 stops 2, but playing 2 leaves 1 alone unless
  // it lists 1.
  for (int excluded : player->mutexIDs) StopEffect(excluded);
}

void EffectPlayerManager::StopEffect(int id) {
  if (const auto player = GetEffectPlayer(id)) player->Stop(false);
}

void EffectPlayerManager::StopEffectForever(int id) {
  if (const auto player = GetEffectPlayer(id)) player->Stop(true);
}

}  // namespace vantrobe
