/*
 * Carries a thrown monster from hand to ground. Entry takes it out of physics and navigation,
 * frees it from its parent and readies a launcher, whose arrival turns the agent back on and leads
 * to the blow-away state.
 */
#include "game/monsters/states/monster_summoned.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/node.h"
#include "framework/core/config/config_utils.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/presentation/motion/parapola_launcher.h"
#include "game/monsters/monster.h"
#include "game/monsters/states/monster_blow_away.h"

namespace tolvane {
namespace {

constexpr float kSizeInHand = 0.5f;

}  // namespace

void MonsterSummoned::OnEnter() {
  MonsterState::OnEnter();
  LiftOutOfPhysics();
  monster_.navAgent()->SetEnabled(false);
  const NodeRef root = monster_.obj();
  // A BodyScale of 1.2 gives a local scale of 0.6.
  root->SetLocalScale(Vec3(monster_.config().BodyScale * kSizeInHand));
  root->SetParent({});

  Handle<ParapolaLauncher> launcher = root->Get<ParapolaLauncher>();
  if (!launcher) {
    launcher = root->Add<ParapolaLauncher>();
    const std::string headFirst =
        ConfigUtils::GetStringFromParmMap(monster_.config().AIParams, "SummonedRotateUpAxis");
    launcher->isRotateUp = headFirst == "true" || headFirst == "True";
  }
  // It goes limp a body's length early, or one that flies head first would end up in the ground.
  launcher->arriveDistance += monster_.navAgent()->height * monster_.config().BodyScale;
  launcher->onArrive.Add(root, [this] { OnArrive(); });
}

void MonsterSummoned::OnArrive() {
  monster_.navAgent()->SetEnabled(true);
  // An arrival after the state has been left must not pull the monster out of its newer state.
  if (is_active()) fsm()->Goto(MonsterBlowAway::STATE_ID);
}

void MonsterSummoned::OnExit() {
  MonsterState::OnExit();
  // Undoes the switch-off in LiftOutOfPhysics, or the monster would stay exempt from the fall-out
  // check.
  monster_.EnableOutChecker(true);
}

}  // namespace tolvane
