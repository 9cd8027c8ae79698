#include "engine/ui/button.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/level.h"
#include "game/daily/dial/big_dial.h"
#include "game/screens/result/success_ui.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

using DialTest = BattleTest;

TEST_F(DialTest, ARollLandsByWeight) {
  constexpr int kWeights[] = {40, 20, 0, 25, 5, 5, 3, 2};
  for (const auto& [roll, sector] : {std::pair{1, 1}, {40, 1}, {41, 2}, {60, 2}, {61, 4}, {100, 8}})
    EXPECT_EQ(SectorOfRoll(kWeights, roll), sector) << roll;

  constexpr int kShort[8] = {10, 0, 10}, kNone[8] = {};
  EXPECT_EQ(SectorOfRoll(kShort, 21), 3);
  EXPECT_TRUE(TakeError("转盘权重出错"));
  EXPECT_EQ(SectorOfRoll(kNone, 1), 8);
  EXPECT_TRUE(TakeError("转盘权重出错"));
}

TEST_F(DialTest, StopsUnderThePointerAndPaysItsSectorOnce) {
  // Before the screens are made: the dial takes its sectors then.
  Boot([](Archive& save) {
    save.level = 2;
    GlobalConfig::REWARD_TURN_TABLE_1 = {2, 0, 0};
    GlobalConfig::REWARD_TURN_TABLE_2 = {3, 2, 100};
  });
  StartBattle();
  Level& level = Game::instance().cur_level();
  level.curCoinNum = 120;
  level.otherCoinNum = 30;
  level.isSuccess = level.isPass = true;
  // The dial's guide makes the spin free.
  *archive().GetGuideData(EnumNoviceGuideID::BigDialGuide) = {.id = EnumNoviceGuideID::BigDialGuide,
                                                              .level = 2};
  DynamicConfig::instance()->isGrowthModeAD = false;
  UISystem::mainui().ShowSuccessUI();
  EXPECT_EQ(archive().goldCoin, 150);  // paid as the page opened
  UISystem::successui().node()->Need<Button>("SuccessPanel/Menus/Random")->onClick.Raise();
  // What the spin adds is paid as its sector is drawn, before the dial turns, and then never again.
  EXPECT_EQ(archive().goldCoin, 450);
  EXPECT_EQ(archive().grenade, 2);
  const NodeRef dial = UISystem::successui().Find("BigDialUI");

  const Handle<Button> next = dial->Need<Button>("NextBtn");
  ASSERT_TRUE(Until([&] { return next->interactable; }, 20));
  EXPECT_LT(glm::degrees(std::acos(dial->Need("DialBg/Reward2")->Up().y)), 22.5f);
  UISystem::successui().KeepResult();
  next->onClick.Raise();
  next->onClick.Raise();
  EXPECT_EQ(archive().goldCoin, 450);
  EXPECT_EQ(archive().grenade, 2);
}

}  // namespace
}  // namespace tolvane
