#include "game/core/config/config_manager.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "tests/game/support/tables_test.h"

namespace tolvane {
namespace {

using ConfigTest = TablesTest;

TEST_F(ConfigTest, BranchLevelsDoNotRaiseTheLastLevel) {
  EXPECT_NE(ConfigManager::level_config.Find(1001), nullptr);
  EXPECT_EQ(ConfigManager::MaxLevel, 60);

  WriteContent("Config/LevelConfig.txt", "ID\tLevelType\nint\tint\n");
  Restart();
  LoadTables();
  EXPECT_EQ(ConfigManager::MaxLevel, 1);
}

TEST_F(ConfigTest, TuningKeepsItsDefaultsAndSurvivesABadKey) {
  EXPECT_EQ(GlobalConfig::REQUIRE_ALL_MONSTER_DEAD, 99);
  EXPECT_EQ(GlobalConfig::ROLE_MODEL, (ABAsset{"Player", "Role"}));

  WriteContent("Config/GlobalConfig.txt",
               "\tNO_SUCH_KEY\tint\t\t1\n"
               "\tREQUIRE_ALL_MONSTER_DEAD\tint\t\t77\n"
               "\tDROP_HeadShot_RES\tasset\tParseABAsset\tItems*Skull\n");
  Restart();
  LoadTables();
  EXPECT_TRUE(TakeError("not find property NO_SUCH_KEY"));
  EXPECT_EQ(GlobalConfig::REQUIRE_ALL_MONSTER_DEAD, 77);
  EXPECT_EQ(GlobalConfig::PERCENT_DIVISOR, 10000);
}

TEST_F(ConfigTest, ReportsALevelRowOfAMissingGun) {
  EditTable("GunLevelConfig", "1011\t101\t", "1011\t199\t");
  ConfigManager::CheckGunID_In_GunConfig();
  EXPECT_TRUE(TakeError("not find config"));
  EXPECT_TRUE(TakeError("GunLevelConfig id 1011 GunID 199 not find in GunConfig"));
}

TEST_F(EngineTest, TheFirstDynamicConfigIsTheOneInUse) {
  Spawn(R"(<Node><DynamicConfig isRandom="false" x="2" y="3" z="4" bulletSpeed="5"/></Node>)");
  Spawn("<Node><DynamicConfig/></Node>");
  EXPECT_TRUE(TakeError("DynamicConfig should be single!"));

  DynamicConfig& config = *DynamicConfig::instance();
  EXPECT_EQ(config.GetRandomShellUpForce(), Vec3(2, 3, -4));
  EXPECT_EQ(config.GetBulletSpeed(), 5);
  config.isDebugMode = false;
  EXPECT_EQ(config.GetBulletSpeed(), 30);
}

}  // namespace
}  // namespace tolvane
