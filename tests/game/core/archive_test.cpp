/*
 * Checks the player's saved record through a first run, saving, loading and changing. The
 * round-trip tests fill fields of the fixture's archive, save it and load a second Archive, whose
 * fields show what survived and what loading corrected; the two objects share nothing but the
 * stored text. The tests of the mutators need no second object: they read the fields back and
 * compare the events that the fixture has heard.
 */
#include "game/core/archive/archive.h"

#include <nlohmann/json.hpp>

#include "framework/core/events/s_event_system.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/event_id.h"
#include "game/core/localization/localization.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

// Starts a test from a loaded record and notes refresh events by name, in the order they arrive.
// Loading comes before subscribing, so heard holds nothing that loading itself might announce.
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
  // Declared after heard and so destroyed before it, as the callbacks write into heard.
  SEventRegister events_;
};

TEST_F(ArchiveTest, AFirstRunHasOneGunOfEachTypeAndNineGuides) {
  // These compare handles to records, so both lists must share the same guns: a change through one
  // is seen through the other.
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
  // As a double it would become -8584000000000000000, because doubles of this size lie 1024 apart,
  // and the comparison after loading would fail.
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
  // This flag is not part of the record: both objects gave the same JSON above although their
  // flags differ.
  EXPECT_TRUE(archive.IsFirstShowUnlockTask(3));
  EXPECT_FALSE(next.IsFirstShowUnlockTask(3));
}

TEST_F(ArchiveTest, ALoadedRecordWithoutGuidesGetsThem) {
  archive.noviceGuide.clear();
  archive.Save();
  Archive next;
  next.Load();
  // The guides are filled in on their own; the saved guns are neither lost nor given twice.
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
  // The language list belongs to a shared instance, so it is emptied for the tests that follow.
  texts.languages.clear();
}

TEST_F(ArchiveTest, ALoadedRecordKeepsTheRulesOfItsClock) {
  constexpr int64_t kNow = 1803891600, kDay = 24 * 3600;
  constexpr int64_t kDamaged = 5'000'000'000;  // 2128
  // The five plain fields are saved, and those ending in After must come back. A latest moment out
  // of range becomes 0. A jump cannot start after the latest moment: one at kNow plus a day is
  // pulled back to kNow. A set-back must start after the latest moment and not past the last valid
  // one, or it becomes 0. When both are open, the set-back stays and the jump goes. A steady
  // reading needs a boot and a value not below 0.
  const struct {
    const char* what;
    int64_t latest, jumpedFrom, setBackFrom;
    const char* boot;
    double bootSeconds;
    int64_t latestAfter, jumpedFromAfter, setBackFromAfter;
    const char* bootAfter;
    double bootSecondsAfter;
  } kCases[] = {
      {"as it should be", kNow, kNow - kDay, 0, "b", 1234567.891011, kNow, kNow - kDay, 0, "b", 1234567.891011},
      {"behind, as it should be", kNow, 0, kNow + kDay, "b", 5, kNow, 0, kNow + kDay, "b", 5},
      {"a latest moment past the last one", kDamaged, kNow, 0, "b", 5, 0, kClockFirstMoment, 0, "b", 5},
      {"a latest moment before 1970", -5, 0, 0, "", 0, 0, 0, 0, "", 0},
      {"a jump after the latest moment", kNow, kNow + kDay, 0, "", 0, kNow, kNow, 0, "", 0},
      {"a jump on a new record", 0, 0, 0, "", 0, 0, 0, 0, "", 0},
      {"set back from before the latest moment", kNow, 0, kNow - 3 * kDay, "", 0, kNow, 0, 0, "", 0},
      {"set back from the latest moment", kNow, 0, kNow, "", 0, kNow, 0, 0, "", 0},
      {"set back from past the last moment", kNow, 0, kDamaged, "", 0, kNow, 0, 0, "", 0},
      {"set back and a jump open beside it", kNow, kNow - kDay, kNow + kDay, "", 0, kNow, 0, kNow + kDay, "", 0},
      {"a steady reading without a boot", kNow, 0, 0, "", 7, kNow, 0, 0, "", 0},
      {"a steady reading below 0", kNow, 0, 0, "b", -7, kNow, 0, 0, "", 0},
  };
  for (const auto& c : kCases) {
    archive.last_clock_time = c.latest;
    archive.clock_jumped_from = c.jumpedFrom;
    archive.clock_set_back_from = c.setBackFrom;
    archive.clock_boot = c.boot;
    archive.clock_boot_seconds = c.bootSeconds;
    archive.Save();
    Archive next;
    next.Load();
    EXPECT_EQ(next.last_clock_time, c.latestAfter) << c.what;
    EXPECT_EQ(next.clock_jumped_from, c.jumpedFromAfter) << c.what;
    EXPECT_EQ(next.clock_set_back_from, c.setBackFromAfter) << c.what;
    EXPECT_EQ(next.clock_boot, c.bootAfter) << c.what;
    EXPECT_EQ(next.clock_boot_seconds, c.bootSecondsAfter) << c.what;
  }
}

TEST_F(ArchiveTest, ARecordFromBeforeTheJumpWasKeptCountsAsOneWhoseFirstPresentJumped) {
  archive.last_clock_time = 1803891600;
  archive.Save();
  nlohmann::json old = nlohmann::json::parse(ToJson(archive));
  // A missing key differs from a stored 0, which the test above gets back as 0.
  old.erase("clock_jumped_from");
  // This replaces the text just saved. Parsing has sorted the keys by name, so Load must not
  // depend on their order.
  EncryptPrefs::SetString(archive.Key(), old.dump());
  Archive next;
  next.Load();
  EXPECT_EQ(next.clock_jumped_from, kClockFirstMoment);
}

TEST_F(ArchiveTest, MutatorsSetOrAddAndTellTheScreens) {
  archive.ModGoldCoin(50, true);
  archive.ModGoldCoin(-80, false);
  archive.ModDiamond(5, false);
  archive.ModTaskCompleteNum(4, true);
  archive.ModTaskCompleteNum(1, false);
  archive.ModHpLevel(1, false);
  // 50 is set and -80 added, so coins may go below 0; hpLevel starts at 1.
  EXPECT_EQ(std::tuple(archive.goldCoin, archive.diamond, archive.taskCompleteNum, archive.hpLevel),
            std::tuple(-30, 5, 5, 2));
  // The two task calls bring one event, and hpLevel raises none of the three subscribed ones.
  EXPECT_EQ(heard, (std::vector<std::string>{"refresh_gold_coin", "refresh_gold_coin", "refresh_diamond",
                                             "refresh_task_complete_num"}));
}

TEST_F(ArchiveTest, SecondariesBeyondTheLimitArePaidAsCoins) {
  GlobalConfig::GRENADE_MAX_STACK = 3;
  // Dividing by the idle gold makes one surplus item worth 2.75 coins before rounding, whatever
  // the level table says.
  GlobalConfig::BOOM_OVERFOLOW_VALUE = 2.75f / static_cast<float>(archive.HangGold());
  archive.ModBloodInjector(3, false);
  archive.ModGrenade(20, true);
  EXPECT_EQ(archive.grenade, 20);
  EXPECT_TRUE(heard.empty());

  // 3 plus 2 is two over the limit; both are paid in one go, with one coin event.
  archive.ModBloodInjector(2, false);
  EXPECT_EQ(archive.bloodInjector, 3);
  EXPECT_EQ(archive.goldCoin, 4);  // 2.75 is cut to 2 before it is doubled
  EXPECT_EQ(heard.size(), 1u);

  // With the big bag the limit here is 9: 3 plus 7 leaves one over, which adds 2 coins to the 4.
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
  // Owned but not equipped, so the refusal is about equipment and not ownership; 201 stays in
  // hand.
  AddRecord(archive.own_guns, {.id = 102, .level = 1});
  EXPECT_FALSE(archive.SetTakeOutGun(102));
  EXPECT_TRUE(TakeError("active gun failed! gun is not equipped!"));
  EXPECT_EQ(archive.activeGun, archive.GetEquipGunData(201));
}

}  // namespace
}  // namespace tolvane
