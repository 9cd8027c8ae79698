/*
 * Checks the safe area, the frame rate overlay and the main-thread queue against a device and a
 * clock that the tests control. What they change or queue takes effect with the next Step.
 */
#include <thread>

#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "framework/presentation/screen/fps_drawer.h"
#include "framework/presentation/screen/korvel_thread.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, AnAdapterFollowsTheSafeAreaUpToThePads) {
  const NodeRef root =
      Spawn(R"(<Node><Canvas/><ScreenSafeArea maxLeftBottomPad="80 80" maxRightUpPad="-60 -60"/>
    <Node name="Page"><Rect anchor="stretch"/><ScreenSafeAreaAdapter/></Node></Node>)");
  Step();
  EXPECT_FALSE(WasLogged("on safe area change"));
  Device::Get().safeAreaPosition = {120, 40};
  Device::Get().safeAreaSize = {860, 1850};
  Step();
  // The insets are cut to the pads: 120 at the left becomes 80, while 40 at the bottom stays. The
  // top edge at 40 + 1850 = 1890 leaves 30, which is also within its pad.
  EXPECT_EQ(root->Need<Rect>("Page")->LowerLeftOffset(), Vec2(80, 40));
  EXPECT_EQ(root->Need<Rect>("Page")->UpperRightOffset(), Vec2(-60, -30));
}

TEST_F(ScreenTest, TheOverlayShowsItsRecordersRatesAlsoWhilePaused) {
  const NodeRef node = Spawn(R"(<Node><FpsDrawer isShow="true" isAutoCreateRecorder="true"/></Node>)");
  Time::SetScale(0);
  Wait(2);
  // Two seconds of 0.05 per frame make 20 frames a second, after a start at 30. With the time
  // scale at 0, the recorder has to count unscaled time to see this.
  for (int i = 0; i < 40; ++i) Engine::Get().Step(0.05f);
  EXPECT_TRUE(node->GetInTree<Text>()->text.starts_with("20.0\nmin:20.0\nmax30.0\navg:2"))
      << node->GetInTree<Text>()->text;
  FpsDrawer::instance()->Reset();
  EXPECT_EQ(FpsDrawer::instance()->recorder()->ToString(), "20.0\nmin:0.0\nmax0.0\navg:0.0");
}

TEST_F(ScreenTest, TheMainThreadQueueLosesNothingAndDefersWhatARunQueues) {
  KorvelThread::initKorvelThread();
  int runs = 0;
  const auto produce = [&] {
    for (int i = 0; i < 1000; ++i)
      KorvelThread::executeInFrame([&] { KorvelThread::executeInFrame([&] { ++runs; }); });
  };
  std::thread other(produce);
  produce();
  // Joining before the first Step makes sure that all 2000 outer functions are queued by then.
  // `runs` needs no lock, as it is changed only by queued functions, which run on this thread.
  other.join();
  Step();
  EXPECT_EQ(runs, 0);
  Step();
  EXPECT_EQ(runs, 2000);
  EXPECT_THROW(KorvelThread::executeAfterFrame({}), std::invalid_argument);
}

}  // namespace
}  // namespace vantrobe
