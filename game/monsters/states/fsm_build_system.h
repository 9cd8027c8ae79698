#pragma once

#include <map>
#include <memory>

#include "framework/core/fsm/state_machine.h"
#include "framework/core/singleton.h"
#include "game/base.h"
#include "game/core/config/rows/monster_config.h"

namespace tolvane {

class Monster;

// Gives one kind of monster its states. The states themselves decide every move between them.
class IFsmBuilder {
 public:
  virtual ~IFsmBuilder() = default;
  virtual void Build(Monster& monster, StateMachine& fsm) const = 0;
};

// The builders by kind of monster.
class FsmBuildSystem : public Singleton<FsmBuildSystem> {
 public:
  FsmBuildSystem() { RegisterBuilders(); }

  void AddBuilder(EnumMonsterAIType aiType, std::unique_ptr<IFsmBuilder> builder);
  // A machine that has not been started; an empty one, with an error logged, for an unknown kind.
  std::unique_ptr<StateMachine> Build(Monster& monster) const;

 private:
  void RegisterBuilders();

  std::map<EnumMonsterAIType, std::unique_ptr<IFsmBuilder>> builder_map_;
};

}  // namespace tolvane
