/*
 * Ends battles as won or lost and checks what the result page pays, shows and leads to. EndWith
 * sets known coin amounts and closes the level; the tests then press the page's buttons and
 * compare the archive with the level's config row. The rule throughout is that a result is paid
 * once, however often the player taps or the result is kept.
 */
#include "game/screens/result/success_ui.h"

#include <algorithm>
#include <string>

#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/monsters/monster_manager.h"
#include "game/store/assets_ui.h"
#include "tests/game/screens/battle/hud_test.h"

namespace tolvane {
namespace {

class SuccessUITest : public HudTest {
 protected:
  // The two amounts make 125, the purse the tests expect from a fresh save. Killing the monsters
  // first makes it a win; otherwise the level ends as lost. A battle must be running.
  void EndWith(bool allKilled) {
    level().curCoinNum = 100;
    level().otherCoinNum = 25;
    if (allKilled) level().monster_manager().KillAllMonsters();
    Game::instance().LevelOver();
  }
  static NodeRef Result(std::string_view path) { return UISystem::successui().node()->Need(path); }
  // Reads the number as displayed, which may trail the archive while it counts up. The text has to
  // start with a number, or stoi throws.
  static int CoinsOnTheBar() {
    return std::stoi(UISystem::assetsui().GoldCoinObj->Need<Text>("curNum")->text);
  }
};

TEST_F(SuccessUITest, TheOpeningCreditsTheWinAndTapsCreditNothingMore) {
  Fight(6);
  // Bound while level 6 is current; after going on, level() would lead to the next level's row.
  const LevelConfig& row = *level().config;
  EndWith(true);
  // The first pass checks the payment made by the opening alone, the second that two taps add
  // nothing to it.
  for (const int taps : {0, 2}) {
    SCOPED_TRACE(taps);
    for (int tap = 0; tap < taps; ++tap) Press(Result("SuccessPanel/Menus/NextBtn"));
    Wait(2);
    EXPECT_EQ(archive().goldCoin, 125);
    EXPECT_EQ(archive().diamond, row.SuccessDiamonds);
    EXPECT_EQ(archive().grenade, row.SecondaryWeaponCount);
    EXPECT_EQ(archive().level, 7);
  }
}

TEST_F(SuccessUITest, AnUnwonRewardLevelShowsTheLostPageYetPaysAndAdvances) {
  Fight(7);
  const LevelConfig& row = *level().config;
  ASSERT_EQ(row.LevelType, EnumLevelType::RewardLevel);
  EndWith(false);
  EXPECT_TRUE(Result("FailurePanel")->IsActiveInTree());
  // The page hides the diamonds, yet they are paid below, and the level advances from 7 to 8.
  EXPECT_FALSE(Result("ClearPanel/Rewards/Grid/Diamond")->IsActiveInTree());
  Press(Result("FailurePanel/NextBtn"));
  Wait(2);
  EXPECT_EQ(archive().diamond, row.SuccessDiamonds);
  EXPECT_EQ(archive().level, 8);
}

TEST_F(SuccessUITest, ALossPaysOnlyItsCoinsAndALockedShortcutGoesNowhere) {
  Fight(3);
  // The shortcut is locked just while talents open later than level 3; otherwise the press below
  // would test something else.
  ASSERT_GT(GlobalConfig::TALENT_OPEN, 3);
  EndWith(false);
  Press(Result("FailurePanel/Menus/UpgradeTalentBtn"));
  EXPECT_TRUE(UISystem::successui().is_open());
  Press(Result("FailurePanel/NextBtn"));
  EXPECT_EQ(archive().goldCoin, 125);
  EXPECT_EQ(archive().diamond, 0);
  EXPECT_EQ(archive().level, 3);
}

TEST_F(SuccessUITest, AResultKeptOnTheWayOutIsPaidOnceAndGoingOnLeadsToTheNextLevel) {
  Fight(6);
  const LevelConfig& row = *level().config;
  EndWith(true);
  UISystem::successui().KeepResult();
  UISystem::successui().KeepResult();
  EXPECT_TRUE(UISystem::successui().is_open());
  // The first pass checks the result as kept, and its press goes on to the next level. The second
  // pass checks that going on paid nothing more, and its extra press must not skip past level 7.
  for (const bool hasGoneOn : {false, true}) {
    SCOPED_TRACE(hasGoneOn);
    EXPECT_EQ(archive().goldCoin, 125);
    EXPECT_EQ(archive().diamond, row.SuccessDiamonds);
    EXPECT_EQ(archive().grenade, row.SecondaryWeaponCount);
    EXPECT_EQ(archive().level, 7);
    Press(Result("SuccessPanel/Menus/NextBtn"));
    Wait(2);
  }
  EXPECT_EQ(level().levelID(), 7);
}

// The page paid its plain coins as it opened, and the bar shows them: the multiplier's coins count up on it
// by what they add, never beyond what the player is left with.
TEST_F(SuccessUITest, AMultipliersCoinsCountUpOnTheBarByWhatTheyAdd) {
  // The first win's free multiplier, which needs no video.
  Fight(1, [](Archive& save) {
    DynamicConfig::instance()->isShowGuide = true;
    save.GetGuideData(EnumNoviceGuideID::BigDialGuide)->isPass = false;
  });
  EndWith(true);
  ASSERT_EQ(archive().goldCoin, 125);
  Press(Result("SuccessPanel/Menus/Double"));
  int most = 0;
  // Watches until the page closes, for at most 300 frames.
  for (int frame = 0; frame < 300 && UISystem::successui().is_open(); ++frame) {
    Step();
    // Keeps the peak, since a count that overshoots and then falls back would not show in the
    // final number. Adding the full 250 to the 125 already there would peak at 375.
    most = std::max(most, CoinsOnTheBar());
  }
  EXPECT_EQ(archive().goldCoin, 250);
  EXPECT_EQ(most, 250);
}

}  // namespace
}  // namespace tolvane
