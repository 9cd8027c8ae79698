/*
 * Switches a buff on for monsters of another config ID near the master, and off for those far
 * away, once a frame after a warm-up. OnDead takes the buff back and stops the checks.
 */
#include "game/monsters/summoning/magic_aura.h"

#include "engine/scene/define_component.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster.h"

namespace tolvane {
namespace {

// The gap between the two keeps the buff from flickering at the edge.
constexpr float kEnterRadius = 8, kExitRadius = 10;
constexpr float kWarmUpTime = 1.3f;

}  // namespace

DEFINE_COMPONENT(MagicAura, Component);

void MagicAura::Create(Monster& monster) {
  master_ = &monster;
  effect_ = ResourceManager::instance().Instantiate("Effects", "Boss_tsgq", monster.model());
  Timer::After(kWarmUpTime, [this] { is_init_ = true; }).OwnedBy(this);
}

bool MagicAura::IsOtherKind(const Monster& monster) const {
  return monster.config().ID != master_->config().ID;
}

void MagicAura::OnAfterFrame() {
  if (!is_init_) return;
  for (const auto& monster : master_->level().Monsters()) {
    if (!IsOtherKind(*monster)) continue;
    const Vec3 apart = monster->position() - master_->position();
    // Height is left out. A monster 6 off in x and 8 off in z is exactly 10 away, so neither test
    // below fires and its buff stays as it was.
    const float distance = glm::length(Vec2(apart.x, apart.z));
    if (distance <= kEnterRadius) monster->CheckBuff(true);
    if (distance > kExitRadius) monster->CheckBuff(false);
  }
}

void MagicAura::OnDead() {
  // Distance doesn't matter here, since no later frame will clear the buff.
  for (const auto& monster : master_->level().Monsters()) {
    if (IsOtherKind(*monster)) monster->CheckBuff(false);
  }
  if (effect_) effect_->SetActive(false);
  SetEnabled(false);
}

}  // namespace tolvane
