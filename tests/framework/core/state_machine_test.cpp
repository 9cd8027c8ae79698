/*
 * Checks the state machine and the two kinds of action sequence by driving them by hand. States
 * append a mark and the current state's id to one string, so a single comparison proves the order
 * of entering, ticking and leaving. The sequences are advanced with chosen tick lengths, which
 * shows on which tick a step ends.
 */
#include "framework/core/fsm/state_machine.h"

#include "framework/core/fsm/action_sequence.h"
#include "framework/core/fsm/sequence_action.h"
#include "framework/core/fsm/transition.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

class StateMachineTest : public engine::EngineTest {
 protected:
  // Entering, ticking and leaving the state "a" are traced as "+a", ".a" and "-a".
  void AddTraced(
      const std::string& id, std::function<void()> afterEnter = [] {}) {
    // The id is read when the mark is made, so the trace also proves that the old state is still
    // current while it is left, and the new one while it is entered.
    const auto note = [this](const char* mark) { trace += mark + fsm.curStateID(); };
    // Captured by copy, because the state keeps these functions after AddTraced has returned.
    const auto enter = [=] {
      note("+");
      afterEnter();
    };
    fsm.AddState(std::make_shared<InnerState>(
        id, enter, [=] { note("."); }, [=] { note("-"); }));
  }

  StateMachine fsm;
  std::string trace;
};

TEST_F(StateMachineTest, MovesInOrderAndRefusesBadMoves) {
  AddTraced("a");
  AddTraced("b", [&] { fsm.Goto("c"); });
  AddTraced("c");
  AddTraced("a");
  EXPECT_TRUE(TakeError("add state failed, state already exist a"));

  // The second a and the unknown id change nothing. Entering b at once moves on to c from within
  // b's enter function, giving -b+c before Goto returns. After Stop a tick adds no mark.
  for (const char* id : {"a", "a", "nowhere", "b"}) fsm.Goto(id);
  EXPECT_TRUE(WasLogged("try go to self state a"));
  EXPECT_TRUE(TakeError("go to state failed! not find state nowhere"));
  fsm.Tick(1);
  fsm.Stop();
  fsm.Tick(1);
  EXPECT_EQ(trace, "+a-a+b-b+c.c-c");
  EXPECT_EQ(fsm.curStateID(), "");
}

TEST_F(StateMachineTest, AStateThatRemovesItselfRunsUntilTheNextMove) {
  AddTraced("born", [&] { fsm.RemoveState("born"); });
  AddTraced("idle");
  const std::weak_ptr<InnerState> born = fsm.GetState<InnerState>("born");
  fsm.Goto("born");
  // The state has lost its machine but is still the current one: it is ticked and left as usual,
  // and freed only once idle takes over.
  EXPECT_EQ(born.lock()->fsm(), nullptr);
  fsm.Tick(1);
  fsm.Goto("idle");
  EXPECT_EQ(trace, "+born.born-born+idle");
  EXPECT_TRUE(born.expired());
}

TEST_F(StateMachineTest, TransitionsOfTheStateComeBeforeGlobalOnes) {
  for (const char* id : {"a", "b", "c"}) AddTraced(id);
  fsm.AddTransition("a", std::make_shared<EventTransition>(fsm, "b", "go"));
  fsm.AddTransition(std::make_shared<EventTransition>(fsm, "c", "go"));
  fsm.AddTransition("c", std::make_shared<FinishTransition>(fsm, "a"));
  fsm.Goto("a");
  // Event names match whatever their case. GO takes a to b, although the global transition fits as
  // well; b has no transition of its own, so go takes it to c by the global one.
  fsm.OnEvent("GO");
  fsm.OnEvent("go");
  // Exit ends c, which sets off its finish transition back to a; the leaving is traced once.
  fsm.GetState("c")->Exit();
  EXPECT_EQ(trace, "+a-a+b-b+c-c+a");
}

TEST(ActionSequenceTest, WaitsForJoinedActionsAndIntervals) {
  ActionSequence sequence;
  ActionNode::Callback finish;
  int calls = 0;
  sequence.Join([](ActionNode::Callback done) { done(); });
  // Keeps the callback, so that this action stays unfinished until the test calls it; the action
  // joined before it is done at once.
  sequence.Join([&](ActionNode::Callback done) { finish = done; });
  sequence.AppendInterval(2);
  sequence.AppendCallback([&] { ++calls; });

  sequence.Start();
  sequence.Tick(10);
  finish();
  // The tick that follows the end of the joined actions does not count towards the interval,
  // however long it is. The 2 seconds then need both ticks of 1, and the callback runs within the
  // second.
  sequence.Tick(10);
  sequence.Tick(1);
  EXPECT_EQ(calls, 0);
  sequence.Tick(1);
  EXPECT_EQ(calls, 1);

  // One more tick lets the sequence end. If its actions were still there, Start would run the
  // second one again and set finish.
  sequence.Tick(1);
  finish = nullptr;
  sequence.Start();
  EXPECT_FALSE(finish) << "the finished sequence should have cleared itself";
}

TEST(SequenceActionTest, FinishesOneStepATick) {
  SequenceAction sequence;
  // An empty sequence counts as complete. With two actions the first tick ends one of them, 1 / 2
  // = 0.5, and only the second tick returns true.
  EXPECT_EQ(sequence.progress(), 1);
  sequence.Add(std::make_shared<BaseAction>());
  sequence.Add(std::make_shared<BaseAction>());
  EXPECT_FALSE(sequence.Tick(1));
  EXPECT_EQ(sequence.progress(), 0.5f);
  EXPECT_TRUE(sequence.Tick(1));
}

}  // namespace
}  // namespace vantrobe
