/*
 * Drives single monsters of many kinds through simulated fights and checks that they attack,
 * recover from blows, summon and die as their kind should. The tests share the live level, its
 * monster manager and the scene's thrown objects, so the cases that loop over rows clear monsters
 * between rounds. Time moves on through waits that poll a condition or a state name. Results are
 * read from the player's lost health, the kill and summon counts, the coins and the current state.
 * Special cases are made by writing into the configuration rows in place.
 */
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/ragdoll_part.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "framework/presentation/model/action_eventor.h"
#include "game/core/objects/scene_object_manager.h"
#include "game/monsters/throw_object.h"
#include "tests/game/monsters/monster_test.h"

namespace tolvane {
namespace {

class MonsterKinds : public MonsterTest {
 protected:
  static std::shared_ptr<ThrowObject> InFlight() {
    // Dead objects can still be in the list, so the first living one is taken. Null means that
    // nothing is in the air, which makes this usable both as a condition to wait for and as a
    // handle afterwards.
    for (const auto& object : SceneObjectManager::instance().throwObjects()) {
      if (object->isAlive()) return object;
    }
    return nullptr;
  }
  static Vec3 SpawnPoint(const MonsterConfig& row) {
    // A row with a non-zero PathID starts 6 up and further back, at z -21; the others start on the
    // ground at z -10.
    return row.PathID ? Vec3(2.2f, 6, -21) : Vec3(2.2f, 0, -10);
  }
  static void HurtTo(Monster& monster, int percent) {
    // The percentage is of kHealth, not of the present health: from 1000, a call with 40 deals 600
    // and leaves 400, and a later call with 25 deals 150. The target must lie below the present
    // health, or the damage comes out as zero or negative.
    monster.OnDamage(EnumBodyPartType::BODY, {}, monster.hp() - kHealth * percent / 100);
  }
};

// No state has a time-out, so this is what finds a model that lacks a clip or an event.
TEST_F(MonsterKinds, EveryRowHurtsThePlayerAndThenCanBeKilledAndRemoved) {
  for (const MonsterConfig& row : ConfigManager::monster_config.GetDatas()) {
    if (!row.IsExist) continue;
    SCOPED_TRACE(std::to_string(row.ID) + ' ' + row.Model);
    // The loss adds up over all rows, so each row is measured from its own starting value.
    const int lostBefore = HealthLost();
    const auto monster = Born(row.ID, SpawnPoint(row));
    EXPECT_TRUE(Until([&] { return HealthLost() > lostBefore; }, 40)) << monster->fsm().curStateID();
    // The wait ends at the first loss, so the difference is that of a single attack and must be
    // exactly kAttack.
    EXPECT_EQ(HealthLost() - lostBefore, kAttack);

    Kill(*monster);
    // The shared pointer held here keeps the monster itself alive, so it is obj() turning null
    // that shows its removal.
    EXPECT_TRUE(Until([&] { return !monster->obj(); }, 9)) << monster->fsm().curStateID();
    // Clears what a row leaves behind, such as a mount or a missile, which could otherwise hurt
    // the player during the next row.
    manager().Reset();
    SceneObjectManager::instance().Clear();
  }
}

TEST_F(MonsterKinds, NoMixOfBlastsHitsAndIceLeavesAMonsterStuck) {
  // The fixed seed gives the same blows and pauses on each run, so a round named in a failure can
  // be played again.
  RandomStream dice(7);
  // The unary plus turns the enumerators into plain ints; a braced list in a range-for needs a
  // single element type.
  for (const int row :
       {+kWalker, +kBrute, +kShaman, +kRider, +kSkyRider, +kBat, +kScorpion, +kThrower, +kBroodling}) {
    for (int round = 0; round < 25; ++round) {
      SCOPED_TRACE(std::to_string(row) + " round " + std::to_string(round));
      const auto monster = Born(row, SpawnPoint(EditRow(row)));
      // For a rider the newest monster after its birth is the mount. For a kind without a mount it
      // is the monster itself, which is why the code below compares the two.
      const auto mount = Newest();
      for (int blow = 0; blow < 12 && monster->isAlive(); ++blow) {
        switch (dice.Range(0, 4)) {
          case 0:
            monster->Frozen(1);
            break;
          case 1:
            monster->OnExplosion(monster->position() + dice.Direction(), 900, 6, 1, true, false, false);
            break;
          case 2:
            // The head's ragdoll part is hit directly and not through the monster, so the test for
            // a stoic one is made here.
            if (!monster->IsStoic())
              monster->headAttach()->Need<RagdollPart>()->Hit(12, -kForward * 900.0f, monster->position());
            break;
          default:
            // Reached by each draw other than 0, 1 and 2. For a monster without a mount the blow
            // is empty and the round only waits.
            if (mount != monster) Kill(*mount);
        }
        // Uneven pauses of up to 1.5 seconds let the next blow land in the middle of different
        // states.
        Wait(dice.Range(0.0f, 1.5f));
      }
      // Walks over a copy, because removing a monster may change the manager's own list. With
      // summons gone, later damage can come only from this monster or its mount.
      for (const auto& other : std::vector(manager().monsters())) {
        if (other != monster && other != mount) other->Remove();
      }
      // Gives what is still under way time to finish before the loss is noted, so that old
      // missiles are less likely to pass for a new attack.
      Wait(4);
      const int lostBefore = HealthLost();
      // Death counts as well as an attack, since some rounds kill the monster; stuck means alive
      // for 60 seconds without hurting the player.
      EXPECT_TRUE(Until([&] { return HealthLost() > lostBefore || !monster->isAlive(); }, 60))
          << monster->fsm().curStateID() << " at " << monster->position().x << ' ' << monster->position().y
          << ' ' << monster->position().z;
      manager().Reset();
      SceneObjectManager::instance().Clear();
    }
  }
}

TEST_F(MonsterKinds, BlastsAtTheBarricadeThrowNobodyBeyondTheAim) {
  // Angle between the line to the player and the z axis, with left and right treated alike. A
  // monster 3 aside and 3 in front gives 45 degrees, one straight ahead gives 0.
  const auto degreesAside = [](const Monster& monster) {
    const Vec3 apart = role().position() - monster.position();
    return glm::degrees(std::atan2(std::abs(apart.x), apart.z));
  };
  const auto walker = Born(kWalker, {1, 0, 10}), thrower = Born(kThrower, {-3, 0, 9});
  ASSERT_TRUE(UntilState(*walker, "meleeattack"));
  for (const auto& monster : {walker, thrower}) {
    // The centre lies at half the monster's x, so the push goes outward: the walker at 1 is hit
    // from 0.5 and the thrower at -3 from -1.5.
    monster->OnExplosion({monster->position().x * 0.5f, 0.5f, monster->position().z}, 900, 8, 1, false, false,
                         false);
  }
  ASSERT_TRUE(UntilState(*walker, "idle"));
  // Proves that the blast really moved the walker, from x 1 to beyond 3. Without it the angle
  // check below would also pass for one that had stayed in place.
  ASSERT_GT(walker->position().x, 3);
  ASSERT_TRUE(UntilState(*walker, "meleeattack"));
  EXPECT_LT(degreesAside(*walker), 25) << "it comes back before it attacks";
  ASSERT_TRUE(UntilState(*thrower, "rangeattack"));
  EXPECT_LT(degreesAside(*thrower), GlobalConfig::HOR_ROTATE_MAX) << "it never walks";
}

TEST_F(MonsterKinds, OneThatIsBlownIntoThePitIsAKillWithoutCoins) {
  const auto thrower = Born(kThrower, {5.2f, 0, 1});
  ASSERT_TRUE(UntilState(*thrower, "rangeattack"));
  // The blast is set off one unit to the smaller-x side, which drives the thrower towards larger x
  // and over the edge.
  thrower->OnExplosion(thrower->position() + Vec3(-1, 0.5f, 0), 500, 6, 1, false, false, false);
  EXPECT_TRUE(Until([&] { return thrower->isDestroyed(); }, 10));
  EXPECT_EQ(manager().deadCount(), 1);
  EXPECT_EQ(level().curCoinNum, 0);
}

TEST_F(MonsterKinds, ABomberWithTheAuraSkillWalksLikeAnyOther) {
  EditRow(kBomber).MonsterSkill = 1;
  // The check is inside Walking, which expects the walk state within kPatience seconds.
  Walking(kBomber, {0, 0, -10});
}

// A kind without a builder has an empty machine: it is born into no state, stands where it is, and can be
// shot dead, though its machine refuses "dead"; the start refuses it only where it counts.
TEST_F(MonsterKinds, OneOfAKindWithoutBehaviourStandsStillAndCanBeShotDead) {
  for (const int kind : {0, 13}) {
    SCOPED_TRACE(kind);
    EditRow(kBucketHead).AIType = EnumMonsterAIType(kind);
    const auto monster = Born(kBucketHead, {0, 0, -10});
    EXPECT_TRUE(TakeError("not find fsm builder for ai type " + std::to_string(kind)));
    const Vec3 start = monster->position();
    Wait(3);
    EXPECT_EQ(monster->fsm().curStateID(), "");
    EXPECT_EQ(monster->position(), start);
    EXPECT_EQ(HealthLost(), 0);
    Kill(*monster);
    EXPECT_FALSE(monster->isAlive());
    EXPECT_TRUE(TakeError("go to state failed! not find state dead"));
    manager().Reset();
  }
}

// Its born state sends a scorpion king to idle, never to cast, whatever its MonsterSkill.
TEST_F(MonsterKinds, AScorpionWithTheAuraSkillNeverCastsIt) {
  EditRow(kScorpion).MonsterSkill = 1;
  const auto scorpion = Born(kScorpion, {0, 0, -10});
  // Makes sure that the machine does have the state; otherwise the loop below would prove nothing.
  EXPECT_TRUE(scorpion->fsm().HasState("cast"));
  EXPECT_TRUE(Until([&] { return scorpion->fsm().IsStateActive("walk"); }));
  // Steps one frame at a time, so that even a cast lasting a single frame would be noticed.
  for (int frame = 0; frame < 120; ++frame, Step()) EXPECT_FALSE(scorpion->fsm().IsStateActive("cast"));
}

TEST_F(MonsterKinds, ABomberDiesOfItsOwnAttackAndIsAPaidKill) {
  EditRow(kBomber).MonsterSkill = 1;  // it has no spell to cast, and must not wait for one
  const auto bomber = Born(kBomber, {0, 0, 0});
  // Nothing in the test harms the bomber, so it can reach this state only through its own attack.
  ASSERT_TRUE(UntilState(*bomber, "dead"));
  EXPECT_EQ(HealthLost(), kAttack);
  EXPECT_EQ(manager().deadCount(), 1);
  EXPECT_GT(level().curCoinNum, 0);
}

TEST_F(MonsterKinds, AWeaponShotDownIsHarmlessAndAClearedThrowerThrowsNoMore) {
  const auto thrower = Born(kThrower, {0, 0, -5});
  ASSERT_TRUE(Until([] { return InFlight() != nullptr; }));
  InFlight()->OnHit();
  Wait(3);
  EXPECT_EQ(HealthLost(), 0);

  // Fires the throw event by hand and resets with no frame between, so the throw is caught at its
  // earliest moment. Nothing of it may reach the player afterwards.
  thrower->eventor()->AnimFireEvent("OnThrowPoint");
  manager().Reset();
  Wait(3);
  EXPECT_EQ(HealthLost(), 0);
}

// Nearer, a missile fills the view in its last frames, or the near plane cuts it open.
TEST_F(MonsterKinds, AThrowHitsThePlayerAtArmsLengthFromTheCamera) {
  constexpr float kNearest = 1;
  const NodeRef eye = &Game::instance().mainCamera()->node();
  for (const int row : {104, 204, 304}) {
    SCOPED_TRACE(row);
    float nearest = 1e9f;
    for (const Vec3& spot : {Vec3(2.2f, 0, -10), Vec3(-4, 0, -6)}) {
      const int lostBefore = HealthLost();
      const auto thrower = Born(row, spot);
      ASSERT_TRUE(Until([&] {
        // The distance is sampled as a side effect of polling the condition. The minimum runs over
        // both spots and is judged once for the row.
        if (const auto missile = InFlight())
          nearest = std::min(nearest, glm::distance(missile->position(), eye->Position()));
        return HealthLost() > lostBefore;
      }));
      // Without this the first thrower would go on throwing, and its missiles would be taken for
      // those of the second spot.
      thrower->Remove();
    }
    EXPECT_GE(nearest, kNearest);
  }
}

TEST_F(MonsterKinds, AThrownImpLandsGetsUpAndHasItsFullSize) {
  // From the front line the throw goes backward, which leaves no time to grow in.
  for (const float z : {-10.0f, 10.5f}) {
    const auto slinger = Born(kSlinger, {0, 0, z});
    ASSERT_TRUE(Until([] { return manager().summonCount() == 1; }));
    const auto imp = Newest();
    // State names are compared letter for letter, so this spelling has to match the identifier of
    // the state.
    EXPECT_EQ(imp->fsm().curStateID(), "monsterummoned");
    ASSERT_TRUE(UntilState(*imp, "walk", 10));
    EXPECT_NEAR(imp->obj()->WorldScale().y, 1, 0.01f);
    EXPECT_NEAR(imp->position().y, 0, 0.2f);
    manager().Reset();
  }
}

TEST_F(MonsterKinds, ARiderWithoutItsMountFightsOnFootAndAMountDiesWithItsRider) {
  for (const int row : {kRider, kSkyRider}) {
    SCOPED_TRACE(row);
    const auto rider = Born(row, SpawnPoint(EditRow(row)));
    const auto mount = Newest();
    Wait(3);
    mount->Frozen(1);
    // Only the mount was frozen; the rider has to share its ice.
    EXPECT_TRUE(rider->IsFrozen());
    Kill(*mount);
    // No frame passes after the kill, so the rider must change state within the mount's own death.
    EXPECT_EQ(rider->fsm().curStateID(), "monster_dismount");
    EXPECT_TRUE(UntilState(*rider, "walk", 10));
    EXPECT_TRUE(UntilState(*rider, "meleeattack"));
    EXPECT_NEAR(rider->position().y, 0, 0.2f);

    const auto other = Born(row, SpawnPoint(EditRow(row)));
    const auto otherMount = Newest();
    Wait(2);
    Kill(*other);
    // Here too no time passes: the mount has to be destroyed within the call, while its rider is
    // still in the dead state.
    EXPECT_TRUE(otherMount->isDestroyed());
    EXPECT_EQ(other->fsm().curStateID(), "dead");
  }
}

TEST_F(MonsterKinds, AttacksFromTheFrontLineWhicheverEndOfItTheSceneGivesFirst) {
  const NodeRef first = World::Get().Find("MonsterTargetPos1"),
                second = World::Get().Find("MonsterTargetPos2");
  for (const bool isReversed : {false, true}) {
    SCOPED_TRACE(isReversed ? "the larger x first" : "the smaller x first");
    const Vec3 one = first->Position(), other = second->Position();
    if (isReversed) {
      first->SetPosition(other);
      second->SetPosition(one);
    }
    // The nodes are moved first and the level is made ready afterwards, so that it works from the
    // swapped ends.
    level().Ready();
    manager().Reset();
    const int lostBefore = HealthLost();
    const auto walker = Born(kWalker, {3, 0, -10});
    EXPECT_TRUE(Until([&] { return HealthLost() > lostBefore; }, 40)) << walker->fsm().curStateID();
    manager().Reset();
  }
}

TEST_F(MonsterKinds, ARiderThatFallsOutOfTheWorldTakesItsMountAlongWithoutCoins) {
  const auto rider = Born(kRider, SpawnPoint(EditRow(kRider)));
  const auto mount = Newest();
  EditRow(mount->config().ID).IsExist = true;  // a mount left behind would then hold up the level
  ASSERT_TRUE(UntilState(*rider, "ride_walk"));
  rider->navAgent()->SetEnabled(false);  // it no longer stands on the ground
  // Five below the height at which monsters are destroyed, so two frames are enough to see the
  // result.
  rider->SetPosition(kUp * (GlobalConfig::MONSTER_DESTROY_HEIGHT - 5));
  Step(2);
  EXPECT_TRUE(rider->isDestroyed());
  EXPECT_FALSE(mount->isAlive());
  EXPECT_TRUE(manager().monsters().empty());
  // Rider and mount each count as a kill, which lets the level go on, but neither pays coins.
  EXPECT_EQ(manager().deadCount(), 2);
  EXPECT_EQ(level().curCoinNum, 0);
}

TEST_F(MonsterKinds, AFlyerWithoutAFlightAttacksFromWhereItIs) {
  // Two ways to be without a flight, both set before birth: a path number for which there is no
  // path, and an empty parameter list that lacks WalkMin.
  EditRow(kBat).PathID = 77;
  EditRow(kPuffer).AIParams = {};
  const auto bat = Born(kBat, {0, 6, -21}), puffer = Born(kPuffer, {5, 6, -30});
  EXPECT_TRUE(UntilState(*bat, "meleeattack", 2));
  EXPECT_TRUE(UntilState(*puffer, "dead", 4));
  EXPECT_TRUE(TakeError("without path 77"));
  EXPECT_TRUE(TakeError("without WalkMin"));
}

TEST_F(MonsterKinds, ABroodLeavesItsDeathSummonsBehind) {
  const auto brood = Born(kDesertBrood, {0, 0, -15});
  ASSERT_TRUE(Until([] { return manager().summonCount() == 1; }));
  EXPECT_GE(Newest()->position().z, -10.5f);
  Kill(*brood);
  // One summon came before the kill and three come from the death. The list of four below then
  // shows that the brood itself has left it.
  ASSERT_TRUE(Until([] { return manager().summonCount() == 4; }));
  ASSERT_EQ(manager().monsters().size(), 4u);
  EXPECT_EQ(manager().monsters()[1]->config().ID, kBroodling);
  EXPECT_EQ(manager().monsters()[1]->fsm().curStateID(), "born");
  EXPECT_EQ(Newest()->fsm().curStateID(), "walk");
}

TEST_F(MonsterKinds, AScorpionSummonsForTheLowestStageThatAHitPasses) {
  SetParam(kScorpion, "StageSummon", "103*2*5");
  const auto scorpion = Walking(kScorpion, {0, 0, -20});
  // A single blow from full health to 400 can pass several stages, yet only one summon may follow:
  // the 2 in the list, which is kBucketHead's row.
  HurtTo(*scorpion, 40);
  ASSERT_TRUE(Until([] { return manager().summonCount() == 1; }));
  EXPECT_EQ(Newest()->config().ID, kBucketHead);
  HurtTo(*scorpion, 25);
  ASSERT_TRUE(Until([] { return manager().summonCount() == 2; }));
  EXPECT_EQ(Newest()->config().ID, kBrute);
  // Ten quiet seconds show that the stage skipped by the first hit is not made up for later.
  EXPECT_FALSE(Until([] { return manager().summonCount() > 2; }, 10));
}

TEST_F(MonsterKinds, AScorpionsLostSummonsDoNotHoldUpItsLaterStages) {
  const auto scorpion = Walking(kScorpion, {0, 0, 5});
  HurtTo(*scorpion, 70);
  ASSERT_TRUE(UntilState(*scorpion, "summon"));
  Blast(*scorpion);
  ASSERT_TRUE(UntilState(*scorpion, "walk"));
  // It started at z 5, so it was thrown back by more than 17 units and its summon was cut short.
  EXPECT_LT(scorpion->position().z, -12);

  HurtTo(*scorpion, 45);
  // The summon travels as a thrown object, so it can be shot down before anything is born from it.
  ASSERT_TRUE(Until([] { return InFlight() != nullptr; }));
  InFlight()->OnHit();
  ASSERT_TRUE(UntilState(*scorpion, "walk"));
  EXPECT_EQ(manager().summonCount(), 0);

  HurtTo(*scorpion, 20);
  EXPECT_TRUE(Until([] { return manager().summonCount() == 1; }));
}

TEST_F(MonsterKinds, AScorpionSlidesNotOffTheLaneAndStaysPutIfKilledMeanwhile) {
  const auto scorpion = Walking(kScorpion, {0, 0, -23});
  Blast(*scorpion);
  ASSERT_TRUE(UntilState(*scorpion, "walk"));
  // From z 5 in the test above the same blast reaches beyond -12; from -23 the slide must end less
  // than 8 units further back.
  EXPECT_GT(scorpion->position().z, -31);

  Blast(*scorpion);
  // Three frames in, the scorpion is still sliding, so the kill arrives in the middle of the
  // movement.
  Step(3);
  Kill(*scorpion);
  EXPECT_TRUE(scorpion->navAgent()->isStopped);
  EXPECT_TRUE(Until([] { return manager().summonCount() == 3; }));
}

TEST_F(MonsterKinds, BrokenSummonListsSkipOnlyTheirOwnSummons) {
  SetParam(kBrood, "NormalSummon", "five");
  SetParam(kScorpion, "StageSummon", "103");
  const auto brood = Born(kBrood, {0, 0, -25}), scorpion = Walking(kScorpion, {0, 0, -15});
  EXPECT_TRUE(TakeError("bad list NormalSummon"));
  EXPECT_TRUE(TakeError("without a StageSummon"));
  // Passes the stage whose list entry is too short, so for 8 seconds nothing may come. The later
  // hit to 20 shows that the last stage still works.
  HurtTo(*scorpion, 60);
  EXPECT_FALSE(Until([] { return manager().summonCount() > 0; }, 8));
  HurtTo(*scorpion, 20);
  EXPECT_TRUE(Until([] { return manager().summonCount() == 1; }));
}

}  // namespace
}  // namespace tolvane
