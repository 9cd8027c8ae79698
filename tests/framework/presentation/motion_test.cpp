/*
 * Runs the motion helpers against expected times and places. The components advance with Step
 * alone, while the rotator, the checkers and the speed analyser are driven by hand after a frame.
 * Arrivals and stops come back through the shared `report` callback, and TimeReport measures how
 * long the first one takes.
 */
#include "engine/core/time.h"
#include "framework/presentation/area/in_polygon_constainter.h"
#include "framework/presentation/motion/circle_shadow_caster.h"
#include "framework/presentation/motion/face_rotator.h"
#include "framework/presentation/motion/line_walker.h"
#include "framework/presentation/motion/on_ground_checker.h"
#include "framework/presentation/motion/parapola_launcher.h"
#include "framework/presentation/motion/recent_speed_analyser.h"
#include "framework/presentation/motion/stop_checker.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

class MotionTest : public EngineTest {
 protected:
  // The seconds until something is reported.
  float TimeReport(const std::function<void()>& tick = [] {}) {
    const float start = Time::Now();
    // The cap keeps a missing report from looping for ever: the result is then about 10 seconds
    // and misses the expected time.
    while (reports == 0 && Time::Now() - start < 10) {
      Step();
      tick();
    }
    reports = 0;
    return Time::Now() - start;
  }

  const NodeRef node = Node::Create("Mover");
  int reports = 0;
  const std::function<void()> report = [this] { ++reports; };
};

TEST_F(MotionTest, EveryLaunchRuleEndsAtItsTarget) {
  const Vec3 from(1, 2, 3), to(7, 1, -5);
  for (const float acceleration : {0.0f, 3.0f, -3.0f}) {
    ParapolaCalc arc(-9.8f);
    arc.horizAccel = acceleration;
    const auto miss = [&] { return glm::distance(arc.GetPos(arc.arriveUseTime), to); };
    arc.LaunchByTime(from, to, 2);
    EXPECT_LT(miss(), 1e-3);
    arc.Launch(from, to, 45);
    EXPECT_LT(miss(), 1e-3);
    arc.LaunchByHorSpeed(from, to, 10);
    EXPECT_LT(miss(), 1e-3);
    // The way over the ground is 10 long (6 and 8 along the axes), so speed 10 takes 1 second. An
    // acceleration of 3 makes it about 0.88 and one of -3 about 1.23, both within the tolerance.
    EXPECT_NEAR(arc.arriveUseTime, 1, 0.25) << acceleration;
  }

  ParapolaCalc hopeless(-9.8f);
  // Braking by 20 from speed 10 ends the motion after 10 * 10 / (2 * 20) = 2.5 of the 10 units.
  hopeless.horizAccel = -20;
  hopeless.LaunchByHorSpeed(from, to, 10);
  EXPECT_TRUE(TakeError("horAccel is invalid, can't arrive target target pos"));
}

TEST_F(MotionTest, AFlightArrivesOnceNearItsTargetAlsoWhenThatIsStraightAbove) {
  const auto launcher = node->Add<ParapolaLauncher>();
  launcher->onArrive.Add(report);
  launcher->LaunchByHorSpeed({10, 0, 0}, 10, -9.8f);
  EXPECT_NEAR(TimeReport(), 0.96, kFrame);
  EXPECT_LT(node->Forward().y, 0);

  // Without a horizontal way, distance over speed gives no flight time to go by. TimeReport has
  // cleared the count, so the single report belongs to this launch.
  const Vec3 above = node->Position() + kUp * 5.0f;
  launcher->LaunchByHorSpeed(above, 10, -9.8f);
  Wait(1);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(node->Position(), above);
}

TEST_F(MotionTest, ALaunchDuringAFlightLeavesItsArcAlone) {
  const auto launcher = node->Add<ParapolaLauncher>();
  launcher->onArrive.Add(report);
  launcher->LaunchByHorSpeed({10, 0, 0}, 10, -9.8f);
  Wait(0.3f);
  launcher->Launch({-30, 5, 0}, 60, -30, 4);
  launcher->LaunchByHorSpeed({0, 0, 40}, 2, -1);
  // 0.3 + 0.66 gives the 0.96 seconds of an undisturbed flight, so neither of the later launches
  // changed the arc or its time.
  EXPECT_NEAR(TimeReport(), 0.66, kFrame);
  EXPECT_LT(glm::distance(node->Position(), Vec3(10, 0, 0)), launcher->arriveDistance);
}

TEST_F(MotionTest, TurnsAndWalksTakeTheirPlannedTime) {
  EXPECT_FLOAT_EQ(FaceRotator::GetVectorAngle({0, 0, 1}, {1, 5, 1}), 45);
  FaceRotator rotator;
  rotator.onComplete = report;
  // A quarter turn at 180 degrees per second takes 0.5 seconds. The target's height of 3 does not
  // tilt the node, which ends up facing exactly kRight.
  rotator.FaceTo(node, {5, 3, 0}, 180, true);
  EXPECT_NEAR(TimeReport([&] { rotator.Tick(); }), 0.5, kFrame * 1.1);
  EXPECT_LT(glm::distance(node->Forward(), kRight), 1e-4);

  const auto walker = node->Add<LineWalker>();
  walker->onArrive.Add(report);
  Wait(1);
  EXPECT_EQ(reports, 0);
  walker->Move({0, 0, -20});
  EXPECT_NEAR(TimeReport(), 2, kFrame * 1.1);
  EXPECT_EQ(node->Position(), Vec3(0, 0, -20));
}

TEST_F(MotionTest, AWalkArrivesInTheFrameThatEndsItsPlannedTime) {
  const auto walker = node->Add<LineWalker>();
  walker->onArrive.Add(report);
  Step();
  struct Case {
    float distance, speed;
    int frames;
  };
  // A frame is a thirtieth of a second, so the count is distance / speed * 30, as in 3 / 9 * 30 =
  // 10. Rounding in the summed frame times must not cost a further frame.
  for (const auto& [distance, speed, frames] :
       {Case{20, 10, 60}, Case{1, 30, 1}, Case{7, 3.5f, 60}, Case{3, 9, 10}, Case{100, 1, 3000}}) {
    SCOPED_TRACE(testing::Message() << distance << " m at " << speed << " m/s");
    node->SetPosition({});
    walker->speed = speed;
    walker->Move({distance, 0, 0});
    int frame = 0;
    while (reports == 0 && frame <= frames) {
      Step();
      ++frame;
    }
    EXPECT_EQ(frame, frames);
    EXPECT_EQ(node->Position(), Vec3(distance, 0, 0));
    reports = 0;
  }
}

TEST_F(MotionTest, ACreepDelaysTheStopReportAndShowsInTheRecentSpeed) {
  StopChecker checker;
  RecentSpeedAnalyser analyser(0.25f);
  checker.onStop = report;
  checker.StartCheck(node, 0, 0.5f);
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    // The node creeps at one unit per second for two seconds, which is movement enough to hold
    // back the report. The half second of rest counts only from the end of the creep.
    node->SetPosition(node->Position() + kRight * kFrame);
    checker.Tick();
    analyser.SaveStepInfo(node->Position(), Time::Now());
  }
  EXPECT_EQ(reports, 0);
  EXPECT_NEAR(analyser.CalcRecentSpeed(), 8.0 / 7, 1e-3);
  EXPECT_NEAR(TimeReport([&] { checker.Tick(); }), 0.5, 0.15);
}

TEST_F(MotionTest, TheShadowAndTheLandingCheckFindTheGround) {
  WriteContent("Blob.xml", "<Node/>");
  Spawn(R"(<Node layer="Ground" pos="0 1 0"><Collider size="50 2 50"/></Node>)");
  const NodeRef owner =
      Spawn(R"(<Node><CircleShadowCaster groundLayer="Ground" shadowPrefab="Blob"/></Node>)");
  const auto caster = owner->Get<CircleShadowCaster>();
  caster->followTarget = node;
  node->SetPosition({3, 6, 4});
  OnGroundChecker checker;
  checker.StartCheck(0, node, caster->groundLayer, 0.2f, 0.1f);
  Step();
  const NodeRef shadow = owner->Child(0);
  EXPECT_FALSE(shadow->IsActiveSelf() || checker.isOnGround());

  caster->showShadow = true;
  // The ground's top is at 1 + 2 / 2 = 2, so the node is 0.1 above it and counts as landed. The
  // shadow is expected 0.05 above the same top.
  node->SetPosition({3, 2.1f, 4});
  Step();
  checker.Tick();
  EXPECT_TRUE(shadow->IsActiveSelf() && checker.isOnGround());
  EXPECT_LT(glm::distance(shadow->Position(), Vec3(3, 2.05f, 4)), 1e-3);

  node->SetPosition({3, 40, 4});
  Wait(0.3f);
  EXPECT_FALSE(shadow->IsActiveSelf());
}

TEST_F(MotionTest, ANodeIsKeptInsideAConcavePolygonButMayRise) {
  const auto area = std::make_shared<Polygon>(
      std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 4}, {6, 0, 4}, {6, 0, 10}, {0, 0, 10}});
  EXPECT_EQ(area->GetNearestPoint({8, 1, -3}), Vec3(8, 1, 0));
  node->SetPosition({5, 0, 5});
  node->Add<InPolygonConstainter>()->SetPolygon(area);
  Step();
  // The second point lies in the notch, within the polygon's bounding box but outside its edges.
  // Both times x and z return to the last place inside, while the new height of 0.5 stays.
  for (const Vec3& outside : {Vec3(12, 0.5, 5), Vec3(8, 0.5, 8)}) {
    node->SetPosition(outside);
    Step();
    EXPECT_EQ(node->Position(), Vec3(5, 0.5, 5));
  }
}

}  // namespace
}  // namespace vantrobe
