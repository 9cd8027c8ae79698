/*
 * Follows a walker along a spline and checks where it joins, how far it moves in a frame and how
 * often it reports its arrival. A path with no length is checked as the edge case.
 */
#include "engine/motion/spline_walker.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, AWalkerJoinsAtTheNearestPointKeepsItsSpeedAndArrivesOnce) {
  const auto path = Spawn(R"(<Node pos="0 5 0"><Spline points="0 0 0, 4 0 6, -4 1 20, 0 0 24"/></Node>)");
  const auto spline = path->Get<Spline>();
  // The query lies straight above the second point, which is at y 5 in the world because the node
  // is raised by 5.
  const float start = spline->NearestProgress({4, 9, 6});
  EXPECT_LT(glm::distance(spline->PointAt(start), Vec3(4, 5, 6)), 0.3f);
  // A place before the beginning gives the start of the path.
  EXPECT_EQ(spline->NearestProgress({0, 5, -9}), 0);

  const NodeRef bat = Node::Create("Bat");
  const auto walker = bat->Add<SplineWalker>();
  walker->spline = spline;
  walker->speed = 3;
  walker->SetProgress(start);
  int arrivals = 0;
  walker->onCompleted.Add([&] { ++arrivals; });

  Vec3 before = spline->PointAt(start);
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    // Equal distances per frame, even though the points are unevenly spaced.
    ASSERT_NEAR(glm::distance(before, bat->Position()), 3 * kFrame, 0.002f);
    before = bat->Position();
  }
  // Long enough to pass the end and stay there, so a repeated arrival would be counted.
  Wait(10);
  EXPECT_EQ(arrivals, 1);
  EXPECT_LT(glm::distance(bat->Position(), Vec3(0, 5, 24)), 1e-3f);
}

TEST_F(SplineTest, APathWithoutLengthEndsAtOnce) {
  const NodeRef node = Spawn(
      R"(<Node><Spline points="1 2 3, 1 2 3"/><Node name="Bat"><SplineWalker spline=".."/></Node></Node>)");
  bool arrived = false;
  node->Need<SplineWalker>("Bat")->onCompleted.Add([&] { arrived = true; });
  EXPECT_EQ(node->Get<Spline>()->NearestProgress({}), 0);
  Step(2);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(node->Need("Bat")->Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace engine
