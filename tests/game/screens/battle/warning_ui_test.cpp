/*
 * Opens the monster warning for one kind after another and checks when its completion callback
 * fires and whether quitting the battle cancels it. Announce zeroes the counter and sets the
 * callback before opening, so every round counts from nothing.
 */
#include "game/screens/battle/warning_ui.h"

#include "game/monsters/waves/monster_warning.h"
#include "tests/game/screens/battle/hud_test.h"

namespace tolvane {
namespace {

class WarningUITest : public HudTest {
 protected:
  void Announce(int kind) {
    waves_ = 0;
    MonsterWarning::instance().OnComplete = [this] { ++waves_; };
    MonsterWarning::instance().WarningType = static_cast<EnumWarningType>(kind);
    UISystem::warningui().Open();
  }

  int waves_ = 0;
};

TEST_F(WarningUITest, EveryKindLetsItsWaveStartOnce) {
  Fight(2);
  // Each kind is looked at 0.2 s before its time and 0.2 s after, so 3.5 passes only if the
  // callback fires between 3.3 and 3.7 s.
  const std::pair<int, float> secondsByKind[] = {{1, 3.5f}, {2, 3.5f}, {3, 3.5f}, {0, 1}, {7, 1}};
  for (const auto& [kind, seconds] : secondsByKind) {
    Announce(kind);
    Wait(seconds - 0.2f);
    EXPECT_EQ(waves_, 0) << kind;
    EXPECT_EQ(UISystem::warningui().Find("BossWarning")->IsActiveInTree(), kind == 2);
    Wait(0.4f);
    EXPECT_EQ(waves_, 1) << kind;
    EXPECT_FALSE(UISystem::warningui().is_open());
  }
}

TEST_F(WarningUITest, QuittingTakesTheBannerDownWithoutAWave) {
  Fight(2);
  for (const float secondsIn : {0.5f, 2.0f}) {
    Announce(1);
    Wait(secondsIn);
    Quit();
    EXPECT_FALSE(UISystem::warningui().node()->IsActiveSelf());
    // Four seconds outlast the 3.5 s of kind 1, so a callback left pending by the quit would be
    // counted here.
    Wait(4);
    EXPECT_EQ(waves_, 0);
    StartBattle();
  }
}

}  // namespace
}  // namespace tolvane
