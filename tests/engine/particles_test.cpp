/*
 * Spawns emitters from XML fields, steps them frame by frame, and checks how many particles live
 * and where they are. Thirty steps make one second. The tests cover emission schedules, reuse of
 * an emitter after it was switched off, and independence from the game's clock and random numbers.
 */
#include "engine/particles/particles.h"

#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  // The fields are pasted in as XML attributes, so their values need quotes.
  Handle<Particles> Emitter(const std::string& fields) {
    return Spawn("<Node><Particles " + fields + "/></Node>")->Get<Particles>();
  }
};

TEST_F(ParticlesTest, EmitsOnSchedule) {
  struct Case {
    std::string fields;
    std::size_t atFirst, afterOneSecond;
  };
  // With repeat=".3", bursts at 0, 0.3, 0.6 and 0.9 s make 4 * 2 = 8 particles. A rate of 100 over
  // 0.255 s emits at 0, 0.01 and so on up to 0.25 s, which makes 26.
  const Case cases[] = {
      {R"(count="5" life=".2 .6")", 5, 0},
      {R"(count="5" life=".2" endless="true")", 5, 5},
      {R"(count="5" delay=".5")", 0, 5},
      {R"(count="2" repeat=".3" life="9")", 2, 8},
      {R"(rate="100" duration=".255" life="9")", 1, 26},
      {R"(rate="10" life="1.95" prewarm="true")", 19, 19},
  };
  for (const Case& expected : cases) {
    const auto emitter = Emitter(expected.fields);
    Step();
    // The prewarm flag serves as the tolerance: 0 for exact cases, and 1 for the prewarmed one,
    // where 10 * 1.95 = 19.5 allows 19 or 20.
    EXPECT_NEAR(emitter->Positions().size(), expected.atFirst, emitter->prewarm) << expected.fields;
    Step(30);
    EXPECT_NEAR(emitter->Positions().size(), expected.afterOneSecond, emitter->prewarm) << expected.fields;
  }
}

TEST_F(ParticlesTest, APooledEffectRestartsWhereItIsPlacedAfterActivation) {
  const auto emitter =
      Emitter(R"(count="1" life="9" follow="false" direction="0 0 1" speed="3" gravity="10")");
  Node& node = emitter->node();
  Wait(1);
  node.SetActive(false);
  node.SetActive(true);
  // Placed only after activation, so the emitter has to read its position, scale and direction at
  // the next step. Reading them in SetActive would use the old place.
  node.SetPosition({10, 0, 0});
  node.SetLocalScale(Vec3(2));
  node.SetForward(-kRight);
  Step();
  node.SetPosition({});
  Step(30);
  // The first particle has a life of 9 s, so a count of one shows that switching off removed it.
  ASSERT_EQ(emitter->Positions().size(), 1u);
  // Scale 2 doubles both speed and gravity. In 1 s the particle goes 3 * 2 = 6 to the left, from
  // 10 to 4, and falls 10 / 2 * 2 = 10.
  EXPECT_LT(glm::distance(emitter->Positions()[0], Vec3(4, -10, 0)), 1e-3f);
}

TEST_F(ParticlesTest, FollowsItsClockAndLeavesTheGamesRandomStreamAlone) {
  // A copy of the stream as it stands. If the emitters drew from the shared stream, the next
  // numbers would differ.
  RandomStream untouched = Random::Stream();
  Time::SetScale(0);
  const auto stopped = Emitter(R"(count="9" life=".1 .2" speed="1 2")");
  const auto running = Emitter(R"(count="9" life=".1 .2" clock="real")");
  Wait(1);
  EXPECT_EQ(stopped->Positions().size(), 9u);
  EXPECT_TRUE(running->Positions().empty());
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
