#include "game/core/archive/archive.h"

#include "framework/core/events/s_event_system.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/localization/localization.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

class ArchiveTest : public TablesTest {
 protected:
  ArchiveTest() {
    archive.Load();
    for (const char* name : {EventID::REF_COIN, EventID::REF_DIAMOND, EventID::REF_TASK_COMPLETE_NUM}) {
      events_.Subscribe(name, [this, name] { heard.push_back(name); });
    }
  }

  Archive archive;
  std::vector<std::string> heard;

 private:
  SEventRegister events_;
};

TEST_F(ArchiveTest, AFirstRunHasOneGunOfEachTypeAndNineGuides) {
  EXPECT_EQ(archive.own_guns, archive.equipGuns);
  EXPECT_EQ(ToJson(archive.own_guns), R"([{"id":101,"level":1},{"id":201,"level":1},{"id":301,"level":1}])");
  EXPECT_EQ(archive.activeGun, archive.own_guns.front());

  ASSERT_EQ(archive.noviceGuide.size(), 9u);
  const GuideData& start = *archive.GetGuideData(EnumNoviceGuideID::StartGame);
  EXPECT_EQ(start.delayTime, 0.5f);  // written as 0
  EXPECT_FALSE(start.isBattle);
  const GuideData& grenade = *archive.GetGuideData(EnumNoviceGuideID::GrenadeGuide);
  EXPECT_EQ(grenade.level, 5);
  EXPECT_TRUE(grenade.isBattle);
}

TEST_F(ArchiveTest, ComesBackInTheNextRun) {
  constexpr int64_t kUnlockTime = -8584000000000000001;  // more digits than a double holds
  archive.level = 17;
  archive.activeSec = EnumSecType::BloodInjector;
  archive.subscribeCheckDate = 20270301;
  archive.GetGuideData(EnumNoviceGuideID::GatlinGuide)->isPass = true;
  archive.SetUnlockTaskFirstShowValue(3, true);
  const auto task = AddRecord(archive.tasks, {.id = 1});
  for (int id = 2; id < 50; ++id) AddRecord(archive.tasks, {.id = id});
  task->currentValue = 7;  // still the list's record, however the list has grown
  AddRecord(archive.branchlevels, {.id = 4, .unlockTime = kUnlockTime});
  archive.Save();
  Step();

  Restart();
  LoadTables();
  Archive next;
  next.Load();
  EXPECT_EQ(ToJson(next), ToJson(archive));
  EXPECT_TRUE(ToJson(next).starts_with(R"({"level":17,"goldCoin":0,"diamond":0,"hpLevel":1,)"));
  EXPECT_EQ(next.subscribeCheckDate, 20270301);
  EXPECT_EQ(next.GetTaskData(1)->currentValue, 7);
  EXPECT_EQ(next.GetBranchLevel(4)->unlockTime, kUnlockTime);
  EXPECT_TRUE(archive.IsFirstShowUnlockTask(3));
  EXPECT_FALSE(next.IsFirstShowUnlockTask(3));
}

TEST_F(ArchiveTest, ALoadedRecordWithoutGuidesGetsThem) {
  archive.noviceGuide.clear();
  archive.Save();
  Archive next;
  next.Load();
  EXPECT_EQ(next.noviceGuide.size(), 9u);
  EXPECT_EQ(next.own_guns.size(), 3u);
}

TEST_F(ArchiveTest, ALoadedRecordForgetsAnUnknownLanguageAndConfinesTheGunInHand) {
  Localization& texts = Localization::instance();
  texts.LoadLanguages("LanguageConfig");
  const std::string known = texts.languages.front()->ID();
  const int maxLevel = ConfigManager::gun_configs.Find(archive.activeGun->id)->MaxLv;
  archive.activeGun->level = maxLevel + 5;  // and so the equipped and the owned copy
  for (const auto& [saved, loaded] :
       {std::pair{known, known}, std::pair{std::string("xx_XX"), std::string()}}) {
    archive.languageID = saved;
    archive.Save();
    Archive next;
    next.Load();
    EXPECT_EQ(next.languageID, loaded) << saved;
    EXPECT_EQ(next.activeGun->level, maxLevel);
    EXPECT_EQ(next.GetEquipGunData(next.activeGun->id)->level, maxLevel);
  }
  texts.languages.clear();
}

TEST_F(ArchiveTest, MutatorsSetOrAddAndTellTheScreens) {
  archive.ModGoldCoin(50, true);
  archive.ModGoldCoin(-80, false);
  archive.ModDiamond(5, false);
  archive.ModTaskCompleteNum(4, true);
  archive.ModTaskCompleteNum(1, false);
  archive.ModHpLevel(1, false);
  EXPECT_EQ(std::tuple(archive.goldCoin, archive.diamond, archive.taskCompleteNum, archive.hpLevel),
            std::tuple(-30, 5, 5, 2));
  EXPECT_EQ(heard, (std::vector<std::string>{"refresh_gold_coin", "refresh_gold_coin", "refresh_diamond",
                                             "refresh_task_complete_num"}));
}

TEST_F(ArchiveTest, SecondariesBeyondTheLimitArePaidAsCoins) {
  GlobalConfig::GRENADE_MAX_STACK = 3;
  GlobalConfig::BOOM_OVERFOLOW_VALUE = 2.75f / static_cast<float>(archive.HangGold());
  archive.ModBloodInjector(3, false);
  archive.ModGrenade(20, true);
  EXPECT_EQ(archive.grenade, 20);
  EXPECT_TRUE(heard.empty());

  archive.ModBloodInjector(2, false);
  EXPECT_EQ(archive.bloodInjector, 3);
  EXPECT_EQ(archive.goldCoin, 4);  // 2.75 is cut to 2 before it is doubled
  EXPECT_EQ(heard.size(), 1u);

  archive.isGetBigBag = true;
  archive.ModBloodInjector(7, false);
  EXPECT_EQ(archive.bloodInjector, 9);
  EXPECT_EQ(archive.goldCoin, 6);
}

TEST_F(ArchiveTest, IdleGoldBeyondTheLastLevelIsThatOfTheLast) {
  archive.level = ConfigManager::MaxLevel + 5;
  EXPECT_EQ(archive.HangGold(), ConfigManager::level_config.GetData(ConfigManager::MaxLevel)->HangGold);
}

TEST_F(ArchiveTest, OnlyAnEquippedGunCanBeTakenOut) {
  EXPECT_TRUE(archive.SetTakeOutGun(201));
  AddRecord(archive.own_guns, {.id = 102, .level = 1});
  EXPECT_FALSE(archive.SetTakeOutGun(102));
  EXPECT_TRUE(TakeError("active gun failed! gun is not equipped!"));
  EXPECT_EQ(archive.activeGun, archive.GetEquipGunData(201));
}

}  // namespace
}  // namespace tolvane
