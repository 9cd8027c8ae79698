/*
 * Steps the engine through frames and counts timer callbacks to check clocks, ownership and the
 * frame in which a timer runs. The callbacks themselves cancel, destroy or create timers, which
 * tests changes made while the timers are being run.
 */
#include "engine/motion/timer.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

using TimerTest = EngineTest;

TEST_F(TimerTest, ARepeatingTimerKeepsItsClockAndCanCancelItself) {
  int gameTicks = 0, realTicks = 0;
  // The callback refers to game before Every has returned. That works because it first runs in a
  // later frame, when game is already assigned.
  Timer game = Timer::Every(1, [&] {
    if (++gameTicks == 3) game.Cancel();
  });
  Timer::Every(
      0.25f, [&] { ++realTicks; }, Clock::Real);
  Time::SetScale(0);
  Wait(10);
  EXPECT_EQ(gameTicks, 0);
  // 10 s / 0.25 s = 40 ticks.
  EXPECT_EQ(realTicks, 40);

  Time::SetScale(1);
  Wait(10);
  EXPECT_EQ(gameTicks, 3);
  EXPECT_TRUE(game.IsDone());
  // Cancelling a finished or an empty timer must do nothing.
  game.Cancel();
  Timer().Cancel();
}

TEST_F(TimerTest, ATimerDiesWithItsOwnerWhichACallbackMayDestroy) {
  const NodeRef node = Node::Create("Owner");
  auto shared = std::make_shared<int>();
  Timer::After(0, [&] {
    node->DestroyNow();
    // The timer may not keep its owner alive, or this reset would not stop the timer owned by
    // shared. All these timers are due in the same frame, so this one has to run first.
    shared.reset();
  }).OwnedBy(node);
  Timer::After(0, [] { FAIL(); }).OwnedBy(node);
  Timer::After(0, [] { FAIL(); }).OwnedBy(shared);
  // It has no owner and so still runs, then fails on the dead node. The failed timer must be
  // removed as well for the count to reach zero.
  Timer::After(0, [node] { node->Destroy(); });
  Step();
  EXPECT_TRUE(TakeError("timer failed: use of a destroyed engine::Node"));
  EXPECT_EQ(Timers::Get().Count(), 0);
}

TEST_F(TimerTest, ATimerMadeByATimerWaitsForTheNextFrame) {
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    // If a new timer joined the pass in progress, a zero delay would keep that pass going forever.
    Timer::After(0, again);
  };
  Timer::After(0, again);
  Step(3);
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace engine
