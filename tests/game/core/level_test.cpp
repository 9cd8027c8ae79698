/*
 * Runs a Level through loads that replace one another, ids out of range, monster targets and wave
 * numbers. Scenes come and go over frames, so a test calls Step before it looks for one, while the
 * level id is settled as soon as LoadAsync returns. The tests share one fixture, which unloads the
 * level at the end.
 */
#include "game/core/flow/level.h"

#include "engine/scene/world.h"
#include "framework/core/config/config_parser.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/level_resource_analyzer.h"
#include "game/monsters/waves/monster_spawner.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

class LevelTest : public TablesTest {
 protected:
  static constexpr int kCityLevel = 1, kDesertLevel = 11;

  // This body runs before the Level and the base fixture are destroyed, so the unload still gets
  // its frame.
  ~LevelTest() override {
    level.Unload();
    Step();
  }

  static bool IsSceneLoaded(int levelid) {
    return static_cast<bool>(World::Get().FindScene(ConfigManager::level_config.GetData(levelid)->SceneName));
  }

  Level level;
};

TEST_F(LevelTest, ASecondLoadLetsGoOfTheFirstScene) {
  for (int framesBetween : {0, 1}) {
    SCOPED_TRACE(framesBetween ? "the first load has ended" : "the first load is still running");
    int completions = 0;
    level.LoadAsync(kDesertLevel, true, {});
    Step(framesBetween);
    level.LoadAsync(kCityLevel, true, [&] {
      ++completions;
      EXPECT_TRUE(IsSceneLoaded(kCityLevel));
    });
    EXPECT_TRUE(level.isLoading());
    // Hidden loads take two frames each, and the abandoned one still goes first.
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsSceneLoaded(kDesertLevel));

    level.Unload();
    Step();
    EXPECT_FALSE(level.isLoading());
    EXPECT_FALSE(IsSceneLoaded(kCityLevel));
  }
}

TEST_F(LevelTest, AnUnknownIdLoadsTheNearestMainLevel) {
  for (const auto& [asked, loaded] : {std::pair(-3, 1), std::pair(999, ConfigManager::MaxLevel)}) {
    level.LoadAsync(asked, true, {});
    EXPECT_EQ(level.levelID(), loaded);
    EXPECT_TRUE(TakeError("not find level " + std::to_string(asked)));
    TakeError(std::to_string(asked));
  }
}

TEST_F(LevelTest, MonstersHeadForTheBandWhicheverEndComesFirst) {
  level.LoadAsync(kCityLevel, false, {});
  Step();
  World::Get().Find("MonsterTargetPos1")->SetPosition({3, 1, 9});
  World::Get().Find("MonsterTargetPos2")->SetPosition({-2, 0, 0});
  GlobalConfig::MOVE_TARGET_POS_RANGE = 0;
  level.Ready();
  // The x is held between the two ends, -2 and 3, though the first marker has the larger: -8
  // becomes -2, 1 stays and 8 becomes 3. The y and z are those of MonsterTargetPos1.
  EXPECT_EQ(level.GetMonsterDesirePos({-8, 0, -20}), Vec3(-2, 1, 9));
  EXPECT_EQ(level.GetMonsterDesirePos({1, 5, -20}), Vec3(1, 1, 9));
  EXPECT_EQ(level.GetMonsterDesirePos({8, 0, -20}), Vec3(3, 1, 9));
  EXPECT_TRUE(level.GetFlyPath(1));
  EXPECT_FALSE(level.GetFlyPath(99));
}

TEST_F(LevelTest, ARepeatedWaveCountsAtItsLastPlace) {
  LevelConfig row;
  row.MonsterWaveIDs = {4, 7, 4};
  level.config = &row;
  // Places count from 1 and the last match wins: in 4, 7, 4 wave 4 gives 3 and wave 7 gives 2. An
  // absent wave gives 0.
  for (const auto& [wave, place] : {std::pair(4, 3), std::pair(7, 2), std::pair(5, 0)}) {
    level.spawner().WaveID = wave;
    EXPECT_EQ(level.OnWaveNum(), place);
  }
  // The row is a local, and the fixture unloads the level after it is gone, so the pointer must
  // not outlive it.
  level.config = nullptr;
}

TEST_F(LevelTest, TheAnalyzerListsEachModelOnce) {
  EXPECT_EQ(LevelResourceAnalyzer::AnalyzeLevel(1), std::vector<ABAsset>({{"Monsters", "Walker"}}));
}

}  // namespace
}  // namespace tolvane
