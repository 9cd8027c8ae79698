/*
 * Sends thirty walkers down a lane, hits them with a blast, and follows the dead and the survivors
 * until the survivors have got up and walked on. SendHorde places the walkers, Explode sorts those
 * it reaches into dead and thrown, and Play runs the whole story and returns the final head
 * positions. The test plays it twice, with a restart in between, and demands equal results, so
 * anything that varies between runs makes it fail.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "tests/engine/physics/walker_test.h"

namespace engine {
namespace {

constexpr int kHordeSize = 30;
constexpr float kFrontLine = 11;
const Vec3 kBlastCenter{0, 0, -17};
constexpr float kBlastRadius = 5;

class HordeTest : public WalkerTest {
 protected:
  using Walkers = std::vector<std::shared_ptr<Walker>>;

  Walkers SendHorde() {
    Walkers horde;
    for (int i = 0; i < kHordeSize; ++i) {
      // Integer division makes rows of six: walker 17 is at x = 5 * 1.6 - 4 = 4 and z = -18 - 2 *
      // 2 = -22.
      horde.push_back(SpawnWalker({i % 6 * 1.6f - 4, 0, -18.0f - i / 6 * 2}));
      horde.back()->WalkTo({Random::Range(-4.0f, 4.0f), 0, kFrontLine});
    }
    return horde;
  }

  static void ExpectRaysTellHeadFromBody(const Walker& walker) {
    for (const char* part : {"Head", "Bip001 Pelvis"}) {
      const Vec3 center = walker.rig->Need<Collider>(part)->InWorld().center;
      // Starts 0.9 in front of the part and points back at it. A hit on the wrong node means that
      // another collider of the rig covers this one.
      const auto hit =
          Physics::CastRay({center + kForward * 0.9f, -kForward}, 2, LayerMask::Named({"MonsterRig"}));
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->node, walker.rig->Need(part));
    }
  }

  // Kills every other walker that the blast reaches, and throws them all.
  static void Explode(const Walkers& horde, Walkers& dead, Walkers& thrown) {
    // Looked up once, before any walker is thrown, so that moving one cannot change who else is
    // reached.
    const auto reached = Physics::Overlapping(kBlastCenter, kBlastRadius, LayerMask::Named({"MonsterRig"}));
    for (const auto& walker : horde) {
      const auto isOwn = [&](const Handle<Collider>& collider) {
        return collider->node().IsWithin(*walker->root);
      };
      // One collider inside the blast is enough, and a walker with several is still handled once.
      if (std::none_of(reached.begin(), reached.end(), isOwn)) continue;
      // The first walker reached is thrown, the next one dies, and so on in turn. The thrown are
      // thus as many as the dead or one more.
      const bool dies = dead.size() < thrown.size();
      (dies ? dead : thrown).push_back(walker);
      walker->GoLimp(dies ? "DeadMonster" : "BlowAwayMonster");
      walker->Blast(600, kBlastCenter, kBlastRadius);
    }
  }

  // Returns where every head ends up.
  std::vector<Vec3> Play() {
    const Walkers horde = SendHorde();
    Wait(2);
    EXPECT_GT(horde[2]->Position().z, -16);
    ExpectRaysTellHeadFromBody(*horde[2]);
    // Walkers that nothing has hit must be moved by animation alone, without simulating their
    // ragdolls.
    for (const auto& walker : horde) EXPECT_FALSE(walker->ragdoll->IsSimulated());

    Walkers dead, thrown;
    Explode(horde, dead, thrown);
    EXPECT_GE(dead.size(), 5u);
    Wait(0.4f);
    EXPECT_TRUE(
        std::any_of(thrown.begin(), thrown.end(), [](const auto& w) { return w->Position().y > 0.5f; }));
    Wait(3.6f);

    std::vector<Vec3> graves;
    // Noted once the bodies have had 4 s to settle. The comparison below is exact, so walkers
    // passing by for 35 s may not shift a corpse at all.
    for (const auto& walker : dead) graves.push_back(walker->Head());
    for (const auto& walker : thrown) walker->ragdoll->SetLimp(false);
    for (int second = 0; second < 35; ++second) {
      Wait(1);
      for (const auto& walker : horde) {
        if (walker->ragdoll->IsLimp()) continue;
        // Probes a small sphere one unit above the walker's position, to catch anyone walking
        // through scenery. Limp bodies are skipped.
        EXPECT_TRUE(
            Physics::Overlapping(walker->Position() + kUp, 0.2f, LayerMask::Named({"Scenes"})).empty());
      }
    }

    for (std::size_t i = 0; i < dead.size(); ++i) {
      EXPECT_EQ(dead[i]->Head(), graves[i]);
      EXPECT_FALSE(dead[i]->IsUpright());
      EXPECT_NEAR(dead[i]->Position().y, 0, 0.06f);
    }
    for (const auto& walker : thrown) EXPECT_EQ(walker->regains, 1);
    std::vector<Vec3> heads;
    for (const auto& walker : horde) {
      heads.push_back(walker->Head());
      if (walker->ragdoll->IsLimp()) continue;
      EXPECT_TRUE(walker->IsUpright());
      // The goals lie on the front line at 11, but a crowd cannot all stand there, so reaching 6
      // is enough.
      EXPECT_GT(walker->Position().z, kFrontLine - 5);
    }
    return heads;
  }
};

TEST_F(HordeTest, CrossesTheLaneThroughABlastTheSameWayTwice) {
  const std::vector<Vec3> first = Play();
  Restart();
  LoadScene();
  // Compares floats exactly: the restart has to bring back the random stream along with the scene,
  // as the walkers' goals are drawn from it.
  EXPECT_EQ(Play(), first);
}

}  // namespace
}  // namespace engine
