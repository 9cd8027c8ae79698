/*
 * Plays one long battle scene and demands that it end the same way in a second process. Play sends
 * the horde off, checks the ray targets on its leader, sets off the blast, waits for the dead to
 * settle and for the survivors to reach the front, and returns their head positions as text. The
 * steps share the lists horde, dead and thrown and depend on this order. MarchUntil also checks
 * during its waits that no walker stands inside an obstacle.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "framework/core/text/format_text.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/layers.h"
#include "tests/game/monsters/monster_test.h"

namespace tolvane {
namespace {

// Thirty walkers cross the first level's city from its far end, through one blast.
class HordeTest : public MonsterTest {
 protected:
  using Monsters = std::vector<std::shared_ptr<Monster>>;
  static constexpr int kColumns = 10, kRows = 3;

  static Vec3 PartOf(const Monster& monster, const char* part) {
    return monster.ragdallMgr()->node().Need<Collider>(part)->InWorld().center;
  }
  static bool IsUpright(const Monster& monster) { return PartOf(monster, "Head").y > 1.2f; }
  static bool IsIn(const Monster& monster, const char* state) { return monster.fsm().IsStateActive(state); }
  static LayerMask Obstacles() { return LayerMask::Named({"Scenes"}); }

  void SendHorde() {
    for (int i = 0; i < kColumns * kRows; ++i) {
      // Ten columns run from x = -8.1 to 8.1 in steps of 1.8. The integer division gives the row,
      // so the rows stand at z = -31, -33 and -35.
      horde.push_back(Born(kWalker, {i % kColumns * 1.8f - 8.1f, 0, -31.0f - i / kColumns * 2}));
    }
    ASSERT_TRUE(UntilState(*horde.back(), "walk"));
    const auto hasCarInTheWay = [](const auto& walker) {
      const Vec3 way = Normalized(walker->moveTargetPos() - walker->position());
      return Physics::CastRay({walker->position() + kUp, way}, 20, Obstacles()).has_value();
    };
    // Unless some walkers have an obstacle ahead, the march would say nothing about finding a way
    // round.
    EXPECT_GE(std::ranges::count_if(horde, hasCarInTheWay), 3);
  }

  // Until the condition holds, with nobody who walks ever inside an obstacle.
  bool MarchUntil(const std::function<bool()>& condition, float seconds) {
    const auto watch = [&] {
      for (const auto& walker : horde) {
        if (!walker->isAlive() || !IsIn(*walker, "walk")) continue;
        EXPECT_TRUE(Physics::Overlapping(walker->position() + kUp, 0.2f, Obstacles()).empty());
      }
      // A failure ends the wait too, so that it is not reported again on each further frame. A
      // true result then does not mean that the condition held.
      return HasFailure() || condition();
    };
    return Until(watch, seconds);
  }

  static void ExpectRaysTellHeadFromBody(const Monster& walker) {
    using enum EnumBodyPartType;
    for (const auto& [part, type] : {std::pair{"Head", HEAD}, {"Bip001 Pelvis", BODY}}) {
      // Starts 0.7 behind the centre of the part and is 1 long, so it ends 0.3 past that centre.
      const Ray fromBehind{PartOf(walker, part) - walker.faceDir() * 0.7f, walker.faceDir()};
      const auto hit = Physics::CastRay(fromBehind, 1, LayerMask::Named({"MonsterRig"}));
      ASSERT_TRUE(hit);
      EXPECT_EQ(walker.view()->QueryBodyPart(hit->collider), type) << part;
    }
  }

  // Every other walker is hurt enough to die of it.
  void Explode(const Vec3& center) {
    for (std::size_t i = 0; i < horde.size(); i += 2) {
      horde[i]->OnDamage(EnumBodyPartType::BODY, horde[i]->position(), kHealth - 1);
    }
    level().Explode(center, GlobalConfig::GRENADE_EXPLORE_FORCE, 6, 10, false, false);
    // Read straight after the blast, while those it threw are still in that state. A walker can
    // enter both lists.
    for (const auto& walker : horde) {
      if (!walker->isAlive()) dead.push_back(walker);
      if (IsIn(*walker, "blowaway")) thrown.push_back(walker);
    }
  }

  // Left to itself a body starts to sink only once it lies still.
  void ExpectTheDeadToComeToRest() {
    DynamicConfig::instance()->monsterMaxDeadingTime = kPatience;
    // A copy to strike bodies from, as dead is needed whole for the head count later.
    Monsters falling = dead;
    const auto hasSettled = [](const auto& body) {
      EXPECT_GT(PartOf(*body, "Bip001 Pelvis").y, -0.05f);
      // The change of layer marks a body as settled. By then its physics must be off and its head
      // low, so that it lies and does not stand.
      if (body->ragdallMgr()->node().layer != Layers::rottingMonsterLayer()) return false;
      EXPECT_FALSE(body->ragdallMgr()->IsSimulated());
      EXPECT_LT(PartOf(*body, "Head").y - body->position().y, 1.2f);
      return true;
    };
    EXPECT_TRUE(MarchUntil([&] { return std::erase_if(falling, hasSettled), falling.empty(); }, 7));
  }

  // Where every survivor's head ends up.
  std::string Play() {
    SendHorde();
    // Index 5 is in the middle of the front row and odd, so Explode does not weaken it beforehand.
    // The reference is last used before horde is thinned out.
    const Monster& leader = *horde[kColumns / 2];
    EXPECT_TRUE(MarchUntil([&] { return leader.position().z > -20; }, kPatience));
    ExpectRaysTellHeadFromBody(leader);
    for (const auto& walker : horde) EXPECT_FALSE(walker->ragdallMgr()->IsSimulated());

    Explode(leader.position() - kForward * 2.5f);
    EXPECT_GE(dead.size(), 5u);
    EXPECT_GE(thrown.size(), 5u);
    Wait(0.4f);
    EXPECT_TRUE(std::ranges::any_of(thrown, [](const auto& walker) { return walker->position().y > 0.5f; }));
    ExpectTheDeadToComeToRest();

    std::erase_if(horde, [](const auto& walker) { return !walker->isAlive(); });
    // Survivors and dead must make up all 30, so nobody died after the blast or vanished
    // uncounted.
    EXPECT_EQ(horde.size() + dead.size(), std::size_t{kColumns * kRows});
    const auto isAtTheFront = [](const auto& walker) {
      return walker->isAlive() && walker->position().z > 5 && IsUpright(*walker);
    };
    EXPECT_TRUE(MarchUntil([&] { return std::ranges::all_of(horde, isAtTheFront); }, 60));
    EXPECT_GT(HealthLost(), 0);

    std::string heads;
    for (const auto& walker : horde) {
      const Vec3 head = PartOf(*walker, "Head");
      // The positions are compared as text, so a difference that shows in one printed digit fails
      // the test.
      heads += FormatText("{0} {1} {2}\n", head.x, head.y, head.z);
    }
    return heads;
  }

  Monsters horde, dead, thrown;
};

TEST_F(HordeTest, CrossesTheCityThroughABlastTheSameWayTwice) {
  const std::string heads = Play();

  // This style runs the test again in a new process, which reports its own end state.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto report = [&] {
    std::fputs(heads.c_str(), stderr);
    // _Exit runs no destructors, so the second process has to delete its folder itself.
    std::filesystem::remove_all(folder);
    std::_Exit(EXIT_SUCCESS);
  };
  // The second process has played the scene from the start before it gets here and prints its own
  // heads. The explicit Matcher asks for equal text, where a bare string would be taken as a
  // regular expression.
  EXPECT_EXIT(report(), testing::ExitedWithCode(EXIT_SUCCESS), testing::Matcher<const std::string&>(heads));
}

}  // namespace
}  // namespace tolvane
