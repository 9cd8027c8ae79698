/*
 * Leads lightning from monster to monster, one jump per interval, each to a random living
 * neighbour not yet struck. A set cur_monster_ is where the next jump starts and means that the
 * run goes on; once it is null, only the arcs already made are ticked to their end. The list of
 * struck ids prevents repeats and also numbers the jumps.
 */
#include "game/player/talents/transmit_chain_lightning.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"

namespace tolvane {

void TransmitChainLightning::Start(std::shared_ptr<Monster> monster, int gunAtk, const Params& params) {
  params_ = params;
  gun_atk_ = gunAtk;
  cur_monster_ = std::move(monster);
  next_chain_time_left_ = params_.interval;
  // The first jump comes at once; the interval set above delays only the second.
  NextChain();
}

void TransmitChainLightning::NextChain() {
  const std::shared_ptr<Monster> target = PickTarget();
  // The target becomes the next source, and a null target ends the run. The old source is held
  // here until its arc has started.
  const std::shared_ptr<Monster> from = std::exchange(cur_monster_, target);
  if (!target) return;

  linked_monsters_.push_back(target->ID());
  const int jumps = static_cast<int>(linked_monsters_.size());
  // Damage falls with each jump: an attack of 100 and an attenuation of 0.25 give 75, 50, 25 and
  // then 0, where the lower bound keeps it.
  const float share = std::max(1 - static_cast<float>(jumps) * params_.attenuation, 0.0f);
  pool_.GetOrCreate()->Start(*from, target, params_.effect, params_.remainTime,
                             ToInt(static_cast<float>(gun_atk_) * share));
  if (jumps >= params_.count) cur_monster_ = nullptr;
}

std::shared_ptr<Monster> TransmitChainLightning::PickTarget() const {
  // The source may have lost its manager or its head since the last jump, which ends the run.
  if (!cur_monster_->monsterMgr() || !cur_monster_->isHaveHead()) return nullptr;
  const Vec3 head = cur_monster_->headAttach()->Position();

  std::vector<std::shared_ptr<Monster>> candidates;
  for (const auto& other : cur_monster_->monsterMgr()->monsters()) {
    if (other == cur_monster_ || !other->isAlive() || !other->isHaveHead()) continue;
    if (std::ranges::count(linked_monsters_, other->ID()) > 0) continue;
    if (glm::distance(other->headAttach()->Position(), head) <= params_.radius) candidates.push_back(other);
  }
  return candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void TransmitChainLightning::Tick() {
  if (cur_monster_ && (next_chain_time_left_ -= Time::Delta()) <= 0) {
    // Adding the interval carries the overshoot on: with 0.2, a timer at -0.05 restarts at 0.15.
    next_chain_time_left_ += params_.interval;
    NextChain();
  }
  pool_.Tick();
  // The run stays in use until its arcs are done, since their ticks deal the damage.
  if (!cur_monster_ && pool_.activeList().empty()) isUsing = false;
}

void TransmitChainLightning::OnRecycle() {
  cur_monster_ = nullptr;
  // Ids left here would shield those monsters from the next run and weaken its first jump.
  linked_monsters_.clear();
}

void TransmitChainLightning::OnDestroy() {
  cur_monster_ = nullptr;
  pool_.Clear();
}

}  // namespace tolvane
