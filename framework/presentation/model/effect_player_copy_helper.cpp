/*
 * Copies the EffectPlayers found in one node's tree onto a single target node, wherever in the
 * tree each original sat.
 */
#include "framework/presentation/model/effect_player_copy_helper.h"

#include "engine/core/log.h"
#include "engine/scene/define_component.h"
#include "framework/presentation/model/effect_player.h"

namespace vantrobe {

DEFINE_COMPONENT(EffectPlayerCopyHelper, Component, isDeleteExist, copyFrom, copyTo);

void EffectPlayerCopyHelper::Copy() {
  const NodeRef target = copyTo ? copyTo : &node();
  if (isDeleteExist) {
    // This must precede the copying, or it would delete the new copies too. It also runs when
    // there is no `copyFrom`, which makes Copy a plain clean-up.
    for (const auto& player : target->GetAllInTree<EffectPlayer>()) player->DestroyNow();
  }
  if (!copyFrom) return;
  const auto originals = copyFrom->GetAllInTree<EffectPlayer>();
  for (const auto& player : originals) player->CopyTo(*target->Add<EffectPlayer>());
  Log::Message("copy complete, total copied " + std::to_string(originals.size()));
}

}  // namespace vantrobe
