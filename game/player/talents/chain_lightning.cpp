/*
 * Shows one arc between two monsters' heads and deals its damage at half time. Start stores the
 * target and shows the model, Tick hurts the target once and later clears isUsing, and recycling
 * hides the model so that the next Start can show it again.
 */
#include "game/player/talents/chain_lightning.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "framework/core/resources/resource_manager.h"
#include "game/monsters/body/body_part_define.h"
#include "game/monsters/monster.h"
#include "game/player/talents/uv_chain_lightning.h"

namespace tolvane {

void ChainLightning::Start(const Monster& from, std::shared_ptr<Monster> to, const ABAsset& effect,
                           float remainTime, int damage) {
  target_monster_ = std::move(to);
  passed_time_ = 0;
  remain_time_ = remainTime;
  damage_ = damage;

  if (!effect_) effect_ = ResourceManager::instance().Instantiate(effect);
  // The target and the times are already set, so without a model the damage still falls, only
  // unseen.
  if (!effect_) return;
  effect_->SetActive(true);
  const auto line = effect_->Need<UVChainLightning>();
  line->start = from.headAttach();
  line->target = target_monster_->headAttach();
  line->Show(line->start->Position(), line->target->Position());
}

void ChainLightning::Tick() {
  passed_time_ += Time::Delta();
  if (target_monster_ && passed_time_ >= remain_time_ / 2) {
    // Emptying the member makes the damage fall once, and the local pointer keeps the monster
    // alive during the call. With a remain_time_ of 0.5 this happens on the first tick at or after
    // 0.25 seconds.
    const std::shared_ptr<Monster> target = std::exchange(target_monster_, nullptr);
    // Its model may have gone from under it, and the head with it.
    const NodeRef head = target->isDestroyed() ? NodeRef() : target->headAttach();
    if (head) target->OnDamage(EnumBodyPartType::HEAD, head->Position(), damage_);
  }
  if (passed_time_ >= remain_time_) isUsing = false;
}

void ChainLightning::OnRecycle() {
  target_monster_ = nullptr;
  if (effect_) effect_->SetActive(false);
}

void ChainLightning::OnDestroy() {
  target_monster_ = nullptr;
  if (effect_) effect_->Destroy();
}

}  // namespace tolvane
