/*
 * Tests three parts that stand apart from ordinary wave play: a physics body that falls and gets
 * up again, a view base that keeps one instance, and a monster state added by hand. The first two
 * spawn small nodes of their own; the third takes a walking monster from the battle fixture.
 */
#include "engine/scene/define_component.h"
#include "game/monsters/prototypes/body_physics_controller.h"
#include "game/monsters/prototypes/singleton_behaviour.h"
#include "game/monsters/states/monster_explore.h"
#include "tests/game/monsters/monster_test.h"

namespace tolvane {
namespace {

class Prototypes : public EngineTest {};

class LoneView : public Util::SingletonBehaviour<LoneView> {
  COMPONENT(LoneView)
};
DEFINE_COMPONENT(LoneView, Component);

TEST_F(Prototypes, ABlendedBodyFallsLiesAndGetsUpAgain) {
  const NodeRef root = Spawn(R"(
    <Node>
      <BodyPhysicsController animator="Model" m_getupBackAnimFlag="Back" m_getupStomachAnimFlag="Front"/>
      <Node name="Model"><Animator><clips bools="Back Front"><Clip name="Idle" length="1"/></clips></Animator></Node>
      <Node name="Hips" pos="0 1 0"><RigidBody useGravity="false"/><PhysicsBodyPart/></Node>
    </Node>)");
  const auto body = root->Need<BodyPhysicsController>();
  using enum BodyPhysicsController::State;
  // Puts the body exactly at its balance limit, which is enough to make it fall. The waits then
  // sample the states in their order.
  body->m_currOffBalance = body->m_balance;
  Wait(1);
  EXPECT_EQ(body->CurrState(), FALLING);
  EXPECT_LT(root->Need("Hips")->Position().y, 0);
  Wait(2);
  EXPECT_EQ(body->CurrState(), RECOVERING);
  Wait(2.3f);
  EXPECT_EQ(body->CurrState(), GETTING_UP);
  Wait(1);
  EXPECT_EQ(body->CurrState(), DEFAULT);
}

TEST_F(Prototypes, ASingleViewIsMadeOnceAndThenOnlyShown) {
  // The content has to exist before OpenView asks for it by name.
  WriteContent("Lone.xml", "<Node/>");
  LoneView::OpenView("Lone");
  const NodeRef view = LoneView::prefGo;
  view->SetActive(false);
  LoneView::OpenView("Lone");
  EXPECT_EQ(LoneView::prefGo, view);
  EXPECT_TRUE(view->IsActiveSelf());

  Spawn("<Node><LoneView/></Node>");
  EXPECT_TRUE(TakeError("Can't have two instances of a view"));
}

TEST_F(MonsterTest, TheExploreStateThawsAMonsterAndLeavesIt) {
  const auto walker = Walking(kWalker, {0, 0, -10});
  walker->Frozen(5);
  walker->fsm().AddState(std::make_shared<MonsterExplore>(*walker));
  walker->fsm().Goto(MonsterExplore::STATE_ID);
  EXPECT_FALSE(walker->IsFrozen());
  // Ten below the ground a walking monster counts as fallen out; in this state it has to survive.
  walker->SetPosition({0, -10, -10});
  Step(3);
  EXPECT_FALSE(walker->isDestroyed());
}

}  // namespace
}  // namespace tolvane
