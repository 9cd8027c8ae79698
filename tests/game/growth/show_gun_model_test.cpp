#include "game/growth/guns/show_gun_model.h"

#include "engine/scene/world.h"
#include "game/core/config/config_manager.h"
#include "game/growth/talents/talent_tree.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

class ShowcaseTest : public BattleTest {
 protected:
  static ShowGunModel& showcase() { return ShowGunModel::instance(); }
  static NodeRef Stand(int gunId) {
    return World::Get()
        .Find("GunModelCamera")
        ->Child(0)
        ->Need(ConfigManager::gun_configs.GetData(gunId)->GunName);
  }
};

TEST_F(ShowcaseTest, ShowsEachGunOfTheTableAloneAndMakesItOnce) {
  Boot();
  for (int round = 0; round < 2; ++round) {
    NodeRef before;
    for (const GunConfig& gun : ConfigManager::gun_configs.GetDatas()) {
      showcase().ChangeModel(gun.ID);
      EXPECT_TRUE(Stand(gun.ID)->IsActiveInTree()) << gun.GunName;
      EXPECT_EQ(Stand(gun.ID)->ChildCount(), 2) << "a placeholder and one model for " << gun.GunName;
      EXPECT_FALSE(before && before->IsActiveSelf()) << gun.GunName;
      before = Stand(gun.ID);
    }
  }
}

TEST_F(ShowcaseTest, TheSameGunComesBackTurningWithItsOneGlow) {
  Boot();
  TalentTree::instance().TalentUnlock(
      TalentTree::instance().GetTalentByType(EnumTalentType::FROZEN)->configId());
  for (int gunId : {kMachineGun, kPistol, kMachineGun}) showcase().ChangeModel(gunId);
  showcase().HideModel();
  EXPECT_FALSE(Stand(kMachineGun)->IsActiveSelf());

  showcase().ChangeModel(kMachineGun);
  EXPECT_TRUE(Stand(kMachineGun)->IsActiveSelf());
  EXPECT_EQ(Stand(kMachineGun)->FindDescendant("SciencePoint")->ChildCount(), 1);
  EXPECT_EQ(Stand(kPistol)->FindDescendant("SciencePoint")->ChildCount(), 0);

  // A turn and a quarter.
  Until([] { return false; }, 1.25f * ShowGunModel::kTurnSeconds);
  EXPECT_NEAR(Stand(kMachineGun)->LocalEuler().y, 90, 3);

  showcase().Destroy();
  Wait(0.1f);
  EXPECT_EQ(Stand(kMachineGun)->ChildCount(), 1);
  showcase().ChangeModel(kMachineGun);
  EXPECT_EQ(Stand(kMachineGun)->ChildCount(), 2);
}

}  // namespace
}  // namespace tolvane
