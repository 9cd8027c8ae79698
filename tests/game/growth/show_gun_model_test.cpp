/*
 * Drives the gun showcase and the growth pages and inspects the nodes they build. ChangeModel puts
 * a model on the stand of the chosen gun and turns it, HideModel switches the stand off, and
 * Destroy removes the models so that the next ChangeModel builds them again. Child counts tell a
 * reused model from a second copy, and the SciencePoint node holds the glow that the frost talent
 * brings.
 */
#include "game/growth/guns/show_gun_model.h"

#include "engine/motion/node_tweens.h"
#include "engine/scene/layer.h"
#include "engine/scene/world.h"
#include "game/core/config/config_manager.h"
#include "game/growth/guns/grow_ui.h"
#include "game/growth/guns/gun_grow.h"
#include "game/growth/talents/talent_tree.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {
namespace {

class ShowcaseTest : public BattleTest {
 protected:
  static ShowGunModel& showcase() { return ShowGunModel::instance(); }
  static void UnlockFrost() {
    TalentTree::instance().TalentUnlock(
        TalentTree::instance().GetTalentByType(EnumTalentType::FROZEN)->configId());
  }
  // Looks the stand up afresh by the gun's GunName, below the first child of GunModelCamera.
  static NodeRef Stand(int gunId) {
    return World::Get()
        .Find("GunModelCamera")
        ->Child(0)
        ->Need(ConfigManager::gun_configs.GetData(gunId)->GunName);
  }
};

TEST_F(ShowcaseTest, ShowsEachGunOfTheTableAloneAndMakesItOnce) {
  Boot();
  // The second round meets stands that already have their model, so a count of 2 there proves
  // reuse.
  for (int round = 0; round < 2; ++round) {
    NodeRef before;
    for (const GunConfig& gun : ConfigManager::gun_configs.GetDatas()) {
      showcase().ChangeModel(gun.ID);
      EXPECT_TRUE(Stand(gun.ID)->IsActiveInTree()) << gun.GunName;
      EXPECT_EQ(Stand(gun.ID)->ChildCount(), 2) << "a placeholder and one model for " << gun.GunName;
      // Each round starts with no previous stand, hence the null test.
      EXPECT_FALSE(before && before->IsActiveSelf()) << gun.GunName;
      before = Stand(gun.ID);
    }
  }
}

TEST_F(ShowcaseTest, TheSameGunComesBackTurningWithItsOneGlow) {
  Boot();
  UnlockFrost();
  // The machine gun is shown, left and shown again, which would stack a second glow if each
  // showing added one.
  for (int gunId : {kMachineGun, kPistol, kMachineGun}) showcase().ChangeModel(gunId);
  showcase().HideModel();
  EXPECT_FALSE(Stand(kMachineGun)->IsActiveSelf());

  showcase().ChangeModel(kMachineGun);
  EXPECT_TRUE(Stand(kMachineGun)->IsActiveSelf());
  EXPECT_EQ(Stand(kMachineGun)->FindDescendant("SciencePoint")->ChildCount(), 1);
  EXPECT_EQ(Stand(kPistol)->FindDescendant("SciencePoint")->ChildCount(), 0);

  // A turn and a quarter.
  Until([] { return false; }, 1.25f * ShowGunModel::kTurnSeconds);
  // The wait above has a condition that never holds, so it just lets time pass. 1.25 turns are 450
  // degrees, which reads as 90.
  EXPECT_NEAR(Stand(kMachineGun)->LocalEuler().y, 90, 3);

  showcase().Destroy();
  // Gives the destruction time to take effect; what remains is the placeholder.
  Wait(0.1f);
  EXPECT_EQ(Stand(kMachineGun)->ChildCount(), 1);
  showcase().ChangeModel(kMachineGun);
  EXPECT_EQ(Stand(kMachineGun)->ChildCount(), 2);
}

TEST_F(ShowcaseTest, AModelWithoutAPlaceholderStandsAtTheGunsPlace) {
  Boot();
  const GunConfig& pistol = *ConfigManager::gun_configs.GetData(kPistol);
  // The placeholder bears the plain model name, while the instance is found with "(Clone)"
  // appended.
  Stand(kPistol)->Need(pistol.Model)->Destroy();
  Wait(0.1f);
  showcase().ChangeModel(kPistol);
  const NodeRef model = Stand(kPistol)->Find(pistol.Model + "(Clone)");
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->IsActiveInTree());
  EXPECT_EQ(model->LocalPosition(), Vec3(0));
}

TEST_F(ShowcaseTest, ATurnPausesTheNodesOtherTweensAndLeavesThemToTheirOwner) {
  const NodeRef node = Spawn("<Node/>");
  TweenLocalPosition(node, Vec3(0, 1, 0), 1).WithEase(Ease::Linear);
  Wait(0.5f);
  showcase().PlayRotate(node, ShowGunModel::kTurnSeconds, true);
  Wait(1);
  // The linear move was half done when the turn began and must stay at 0.5. Had the turn killed
  // the tween, ResumeAll could not bring it to 1 afterwards.
  EXPECT_NEAR(node->LocalPosition().y, 0.5f, 0.05f);

  Tween::ResumeAll(node);
  Wait(1);
  EXPECT_FLOAT_EQ(node->LocalPosition().y, 1);
}

// Whatever goes by layers, a camera or a ray, must take the growth pages' guns for part of the screen.
TEST_F(ShowcaseTest, TheGrowthPagesGunsAndGlowsAreOnTheUiLayer) {
  Boot();
  UnlockFrost();
  UISystem::mainui().ShowGrowUI();
  Wait(1);

  const std::vector<Handle<GunGrow>> pages = UISystem::growui().node()->GetAllInTree<GunGrow>();
  ASSERT_FALSE(pages.empty());
  int glows = 0;
  for (const Handle<GunGrow>& page : pages) {
    if (page->GunId == 0) continue;  // the template of the pages
    const NodeRef holder = page->node().Need("modelPos/modelRoot");
    ASSERT_EQ(holder->ChildCount(), 1) << page->GunId;
    glows += holder->Child(0)->FindDescendant("SciencePoint")->ChildCount();
    // Walks the whole model with a stack, since the layer is a value of each node and a right one
    // on the root says nothing of its children.
    std::vector<NodeRef> stack{holder->Child(0)};
    while (!stack.empty()) {
      const NodeRef node = stack.back();
      stack.pop_back();
      EXPECT_EQ(node->layer, kUiLayer) << node->Path();
      for (const NodeRef& child : node->Children()) stack.push_back(child);
    }
  }
  // Without a glow among the pages the layer check would pass and prove nothing about glows.
  EXPECT_GT(glows, 0);
}

}  // namespace
}  // namespace tolvane
