#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace tolvane {

class Monster;

// On a summoner boss's root. A summon is a projectile thrown at a spot of the lane; the monster appears
// where it lands. When the boss dies, the monsters of its "DeadSummon" list take its place.
class Necronator : public Component {
 public:
  void Create(Monster& monster);
  void Tick() { OnTick(); }
  // Throws the projectile.
  void CastingAction();
  // The last act of the death clip: the death summons, and the boss's removal.
  void DeadlyBloom();
  void OnSummonStateLeft();
  // Ahead of the boss while there is room before the front line, otherwise behind it.
  Vec3 GetSummonPos() const;

 protected:
  virtual void OnCreate() {}
  virtual void OnTick() {}
  virtual void OnSummon(const Vec3& targetPos) = 0;
  // The summon was cut short, or its projectile shot down.
  virtual void OnSummonLost() {}

  // A '*' list of the row's AIParams; empty, with an error logged, when it is missing or unreadable.
  std::vector<int> ReadList(std::string_view key) const;
  // With the summon's effect.
  void Summon(int configId, const Vec3& targetPos);

  Monster* monster_ = nullptr;

 private:
  void SummonAction(const Vec3& targetPos);
  void OnDeadSunmon(const Vec3& targetPos);
  void PlaySummonEffect(std::string_view name, const Vec3& targetPos) const;
  void Spawn(int configId, const Vec3& targetPos) const;

  std::vector<int> dead_summon_id_;
  int projectiles_in_flight_ = 0;
};

}  // namespace tolvane
