/*
 * Hurts, freezes, blasts and drops monsters in a running battle, then checks their health, states
 * and the coins the level receives. The tests edit config rows before a monster is made, so that
 * damage rates, drops and prices give round figures. Damage goes in through OnShoot, OnExplosion
 * or OnDamage, and a kill comes out in the manager's counts and, once its pickups have flown, in
 * the level's tallies. Waits are needed wherever a flight, a fall or a countdown lies between
 * cause and result.
 */
#include <limits>
#include <numeric>

#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "game/core/event_id.h"
#include "tests/game/monsters/monster_test.h"

namespace tolvane {
namespace {

using enum EnumBodyPartType;

class MonsterDamage : public MonsterTest {
 protected:
  // Aims at the node of a named ragdoll part and passes its collider, from which the monster has
  // to work out the body part and its rate.
  static void Shoot(Monster& monster, const char* part, int attack, float headFactor = 1) {
    const NodeRef node = monster.obj()->Need("RagdollRig")->Need(part);
    monster.OnShoot(-kForward, {node->Get<Collider>(), node, node->Position()}, attack, kForward * -400.0f,
                    {}, headFactor);
  }
  // Takes the last text in the tree to be the newest damage number.
  static Handle<Text> LastNumber(const Monster& monster) {
    return monster.obj()->FindDescendant("MonsterHealth")->GetAllInTree<Text>().back();
  }
};

TEST_F(MonsterDamage, PartRatesScaleTheDamageAndColourItsNumber) {
  EditRow(kWalker).HandDef = 7000;
  EditRow(kWalker).FootDef = 4000;
  const auto walker = Walking(kWalker, {0, 0, -10});
  const Color red{1, 0, 0, 1}, orange{1, 0.6f, 0, 1}, white;
  // The rates count in ten-thousandths: an attack of 10 on the arm at 7000 does 7, on the shin at
  // 4000 it does 4. The 1.5 is a head factor, so it leaves the chest at 10. A buffed walker takes
  // 15 instead of 30 from the same head shot, and the number loses its red.
  const struct {
    const char* part;
    bool isBuffed;
    int damage;
    Color color;
  } hits[] = {{"Head", false, 30, red},
              {"Chest", false, 10, orange},
              {"ArmL", false, 7, orange},
              {"ShinR", false, 4, white},
              {"Head", true, 15, white}};
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit.part);
    walker->CheckBuff(hit.isBuffed);
    const int before = walker->hp();
    Shoot(*walker, hit.part, 10, 1.5f);
    EXPECT_EQ(before - walker->hp(), hit.damage);
    EXPECT_EQ(LastNumber(*walker)->text, std::to_string(hit.damage));
    EXPECT_EQ(LastNumber(*walker)->color, hit.color);
  }
  // A blow of zero is reported as no hit.
  EXPECT_FALSE(walker->OnDamage(BODY, {}, 0));
}

// A tuning key that names no asset for the coin leaves the drop unshown, and the kill pays as ever.
TEST_F(MonsterDamage, ACoinWithoutAModelIsPaidAsEver) {
  GlobalConfig::DROP_COIN_RES = {};
  const int worth = EditRow(kWalker).DropCoin * level().config->CoinPrice;
  Kill(*Walking(kWalker, {0, 0, -10}));
  EXPECT_TRUE(Until([&] { return level().curCoinNum == worth; }, 5)) << level().curCoinNum;
}

TEST_F(MonsterDamage, HeadShotsAndPercentBlastsPayExtra) {
  const int worth = EditRow(kWalker).DropCoin * level().config->CoinPrice;
  const int headWorth = worth * GlobalConfig::DROP_HEADSHOT_RATE;
  Kill(*Walking(kWalker, {0, 0, -10}));
  Shoot(*Walking(kWalker, {3, 0, -10}), "Head", kHealth);

  const auto blasted = Walking(kWalker, {-3, 0, -10});
  // In percent mode 5000 stands for half of the full health, not of what is left: the second blast
  // kills. After that OnDamage refuses the dead body.
  blasted->OnExplosion({}, 0, 1, 5000, false, /*isPercentDamage=*/true, false);
  EXPECT_EQ(blasted->hp(), kHealth / 2);
  blasted->OnExplosion({}, 0, 1, 5000, false, /*isPercentDamage=*/true, false);
  EXPECT_FALSE(blasted->OnDamage(HEAD, {}, 10));

  EXPECT_EQ(manager().deadCount(), 3);
  EXPECT_EQ(manager().headShotCount(), 2);
  // The kill by percent blast is counted and paid as a head shot, like the real one.
  EXPECT_EQ(level().curCoinNum, worth + 2 * headWorth);
  EXPECT_EQ(level().headShotCoinNum, 2 * headWorth);
}

// However much a kill is worth, it draws few pickups, which together pay that worth up to the largest
// balance.
TEST_F(MonsterDamage, AKillDrawsAtMostAFewCoinsThatShareItsWorth) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // The worth is coins times price, and times the head shot rate for a head: 3 x 5 x 2 = 30. Above
  // 32 coins the pickups stay at 32 and share the sum. 300003 leaves 3 over after 32 shares of
  // 9375, and those 3 must not get lost. Products beyond int stop at its maximum. A price of 0
  // still sends seven pickups that pay 0, and no coins means no pickup.
  const struct {
    int dropCoin, headShotRate, price;
    bool isHead;
    int pickups, worth;
  } kills[] = {{3, 2, 5, true, 6, 30},
               {3, 2, 5, false, 3, 15},
               {100000, 2, 5, false, 32, 500000},
               {100001, 1, 3, false, 32, 300003},
               {kMax, 2, 5, true, 32, kMax},
               {1, kMax, 5, true, 32, kMax},
               {7, 1, 0, false, 7, 0},
               {0, kMax, 5, true, 0, 0}};
  std::vector<int> paid;
  SEventRegister events;
  events.Subscribe(EventID::REF_LEVEL_COIN, [&](int coins) { paid.push_back(coins); });
  for (const auto& kill : kills) {
    SCOPED_TRACE(testing::Message() << kill.dropCoin << " coins x" << kill.headShotRate);
    EditRow(kWalker).DropCoin = kill.dropCoin;
    GlobalConfig::DROP_HEADSHOT_RATE = kill.headShotRate;
    EditLevel().CoinPrice = kill.price;
    // The tallies run on through the battle, so each case starts them from zero.
    level().curCoinNum = level().headShotCoinNum = 0;
    paid.clear();
    const auto walker = Walking(kWalker, {0, 0, -10});
    walker->OnDamage(kill.isHead ? HEAD : BODY, walker->position(), kHealth * 10);
    Wait(GlobalConfig::DROP_ITEM_FLY_DELAY + 1);
    EXPECT_EQ(paid.size(), kill.pickups);
    // Summed in 64 bits, because shares that came to more than the int maximum would overflow an
    // int before the comparison.
    EXPECT_EQ(std::accumulate(paid.begin(), paid.end(), int64_t{0}), kill.worth);
    EXPECT_EQ(level().curCoinNum, kill.worth);
    EXPECT_EQ(level().headShotCoinNum, kill.isHead ? kill.worth : 0);
  }
  // A kill adds to a tally that cannot grow any more, and so do the battle's other coins.
  level().curCoinNum = kMax - 1;
  level().otherCoinNum = 10;
  // Two more coins would carry kMax - 1 past the limit, and the total with the other 10 must hold
  // there too.
  EditRow(kWalker).DropCoin = 2;
  Kill(*Walking(kWalker, {0, 0, -10}));
  EXPECT_EQ(level().curCoinNum, kMax);
  EXPECT_EQ(level().coinsWon(), kMax);
}

TEST_F(MonsterDamage, ADroppedHeartHealsAShareOfThePlayersHealth) {
  // The rate of 10000 makes the drop certain. Half the health is gone and the heart gives back 7
  // percent of the full amount, so 43 percent stays lost.
  GlobalConfig::DROP_HEART_RATE = 10000;
  GlobalConfig::BOOLD_ADD = 7;
  role().ModHp(-kPlayerHealth / 2);
  Kill(*Walking(kWalker, {0, 0, -10}));
  Wait(8);
  EXPECT_EQ(HealthLost(), kPlayerHealth * 43 / 100);
}

TEST_F(MonsterDamage, KnockedDownMonstersGetUpButStoicOnesFallOnlyToTheReviveBlast) {
  const auto walker = Walking(kWalker, {-2, 0, -5}), brute = Walking(kBrute, {2, 0, 3});
  // Five weak head shots are enough to unbalance the walker, though they do hardly any damage.
  for (int i = 0; i < 5; ++i) {
    Shoot(*walker, "Head", 1);
    Shoot(*brute, "Head", 1);
  }
  EXPECT_TRUE(UntilState(*walker, "losebalance", 1));
  EXPECT_TRUE(UntilState(*walker, "walk", 6));

  Blast(*walker);
  Blast(*brute);
  EXPECT_EQ(walker->fsm().curStateID(), "blowaway");
  EXPECT_NE(brute->fsm().curStateID(), "blowaway");
  manager().ReviveExplodeMonster({0, 0, 12}, 100);
  EXPECT_EQ(brute->fsm().curStateID(), "blowaway");
  // Reaching the melee state proves that both got up again after being thrown.
  EXPECT_TRUE(UntilState(*walker, "meleeattack"));
  EXPECT_TRUE(UntilState(*brute, "meleeattack"));
}

TEST_F(MonsterDamage, ABarrelVanishesAtOnceAndItsBlastFollows) {
  EditRow(kBarrel).IsExist = true;
  const auto thrower = Born(kThrower, {2, 0, 0}), distant = Born(kThrower, {0, 0, -15});
  const auto barrel = Born(kBarrel, {0, 0, 0});
  Wait(1.5f);
  // A counted barrel has no agent to measure its head shot by.
  barrel->OnExplosion({}, 0, 1, 10000, false, /*isPercentDamage=*/true, false);
  EXPECT_TRUE(barrel->isDestroyed());
  EXPECT_EQ(manager().headShotCount(), 1);
  EXPECT_TRUE(thrower->isAlive());
  // The blast comes with a delay: the thrower 2 units away outlives the barrel for a moment and is
  // dead 0.3 s later, while the one 15 units away loses nothing.
  Wait(0.3f);
  EXPECT_FALSE(thrower->isAlive());
  EXPECT_EQ(distant->hp(), kHealth);
}

TEST_F(MonsterDamage, BadRowsMakeNothing) {
  // Strength 9 does not exist, so the walker's row fails on a later lookup than the missing row
  // 999. Neither may leave a monster or a count behind.
  EditRow(kWalker).StrengthID = 9;
  for (const int row : {999, +kWalker}) EXPECT_FALSE(manager().CreateMonster(row, {}, kForward, {}, true));
  EXPECT_TRUE(TakeError("not find monster by config id 999"));
  EXPECT_TRUE(TakeError("no strength 9"));
  EXPECT_TRUE(manager().monsters().empty());
  EXPECT_EQ(manager().summonCount(), 0);
}

TEST_F(MonsterDamage, FreezingHaltsAMonsterForTheTimeOfTheLatestFreeze) {
  const auto walker = Born(kWalker, {0, 0, -15});
  walker->Frozen(5);
  EXPECT_FALSE(walker->IsFrozen()) << "during its entrance";
  ASSERT_TRUE(UntilState(*walker, "walk"));

  // Cut short, the first freeze must leave no countdown behind.
  walker->Frozen(1);
  Wait(0.5f);
  walker->UnFrozen();
  walker->Frozen(4);
  const Vec3 place = walker->position();
  Wait(2);
  // A new freeze replaces the time left: 2 s into the 4 this one sets the end to 5 s. The check at
  // 4.8 s finds the walker frozen, and by 6.8 s it has thawed and walked on.
  walker->Frozen(3);
  Wait(2.8f);
  EXPECT_TRUE(walker->IsFrozen());
  EXPECT_LT(glm::distance(walker->position(), place), 0.2f);
  Wait(2);
  EXPECT_FALSE(walker->IsFrozen());
  EXPECT_GT(walker->position().z, place.z + 1);

  const auto barrel = Born(kBarrel, {4, 0, 0});
  barrel->Frozen(0.5f);
  Wait(1);
  EXPECT_FALSE(barrel->IsFrozen());
}

TEST_F(MonsterDamage, AnAuraCoversOtherKindsNearbyUntilItsCasterFallsOut) {
  // Standing still keeps the distances fixed: 7 units to the covered thrower, 9 to the one
  // outside.
  EditRow(kShaman).MoveSpeed = 0;
  const auto shaman = Born(kShaman, {0, 0, -10}), twin = Born(kShaman, {2, 0, -10});
  const auto near = Born(kThrower, {0, 0, -3}), edge = Born(kThrower, {0, 0, -1});
  ASSERT_TRUE(Until([&] { return near->isInvincible; }));
  EXPECT_FALSE(edge->isInvincible);
  EXPECT_FALSE(twin->isInvincible);
  // The twin casts the same aura within reach of the thrower, which would stay invincible after
  // the first shaman's end.
  twin->Remove();

  // Ten units below its place the shaman counts as fallen out. It adds to the dead but pays no
  // coins.
  shaman->SetPosition({0, -10, -10});
  Step(3);
  EXPECT_TRUE(shaman->isDestroyed());
  EXPECT_FALSE(near->isInvincible);
  EXPECT_EQ(manager().deadCount(), 1);
  EXPECT_EQ(level().curCoinNum, 0);
}

}  // namespace
}  // namespace tolvane
