/*
 * Checks the widgets that show a talent's charge beside the guns, the mark on the reload button
 * and the popup that offers a trial. The tests call the guns' talent actions directly instead of
 * fighting, then read the texts and nodes that should follow. Widgets depend on the gun in hand,
 * so a test draws the gun before it looks, and switching away has to clear both widget and mark.
 */
#include "engine/ui/canvas.h"
#include "game/growth/talents/talent_tree.h"
#include "game/growth/widgets/trial_talent_panel.h"
#include "game/player/talents/burst_state_action.h"
#include "game/player/talents/super_bullet_action.h"
#include "game/player/talents/throw_gun_action.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "tests/game/screens/battle/hud_test.h"

namespace tolvane {
namespace {

class TalentWidgetsTest : public HudTest {
 protected:
  static constexpr int kThrowGun = 103, kBurst = 203, kSuperBullet = 303;

  // Unlocks the talents after the battle has started; the tests then draw the gun whose widget
  // they need.
  void FightWith(std::initializer_list<int> talents) {
    Fight(9);
    for (const int id : talents) TalentTree::instance().TalentUnlock(id);
  }
  static bool IsReloadMarked() { return Shown("Reload/ReloadBtn/Ex"); }
};

TEST_F(TalentWidgetsTest, TheWidgetAndTheReloadMarkGoWithTheGun) {
  FightWith({kThrowGun});
  for (const char* event : {EventID::TALENT_BURST_STATE_SHOOT_COUNT, EventID::TALENT_BURST_STATE_RELOAD_INTO,
                            EventID::TALENT_SUPER_BULLET_SHOOT_NUM, EventID::TALENT_SUPER_BULLET_KILL_COUNT,
                            EventID::TALENT_SUPER_BULLET_RELOAD_INTO}) {
    bus().Publish(event);  // to widgets that have never been open
  }
  Draw(kMachineGun);
  ThrowGunAction& action = Draw(kPistol).throwGunAction();
  // An empty charge out of the six head shots needed; the loop below fills it.
  EXPECT_EQ(TextAt("Talent/PistolTalent/ProgressTxt"), "0/6");
  while (!action.isFull()) action.OnHeadShoot();
  EXPECT_TRUE(IsReloadMarked());

  Draw(kMachineGun);
  EXPECT_FALSE(Shown("Talent/PistolTalent"));
  // The machine gun has no talent unlocked here, so drawing it opens no widget.
  EXPECT_FALSE(Shown("Talent/MachineGunTalent"));
  EXPECT_FALSE(IsReloadMarked());

  // Away and back within the close clip.
  Draw(kPistol);
  guns().TakeOutGun(kMachineGun);
  // A single frame leaves the closing clip unfinished. The widget must come back at full scale,
  // not at the size the clip had reached.
  Step();
  Draw(kPistol);
  EXPECT_TRUE(Shown("Talent/PistolTalent/FullImg"));
  EXPECT_EQ(Hud("Talent/PistolTalent")->LocalScale(), Vec3(1));

  action.SetEnable(false);
  guns().TakeOutGun(kMachineGun);
  // Checked without a Step in between, so no closing clip may play here.
  EXPECT_FALSE(Shown("Talent/PistolTalent")) << "without its talent it goes at once";
}

TEST_F(TalentWidgetsTest, TheBurstChargesCountsDownAndStartsOver) {
  FightWith({kBurst});
  BurstStateAction& action = Draw(kMachineGun).burstStateAction();
  const auto text = [] { return TextAt("Talent/MachineGunTalent/ProgressTxt"); };
  while (!action.isEnough()) action.OnShoot();
  EXPECT_EQ(text(), "60/60");
  EXPECT_TRUE(IsReloadMarked());

  // Starts the burst without an actual reload. The text then counts down in seconds, and 4.5
  // seconds after the start the burst is over and the count is back at 0.
  action.OnReloadTriggerBuff();
  Wait(1.5f);
  EXPECT_EQ(text(), "3s");
  EXPECT_FALSE(IsReloadMarked());
  Wait(3);
  EXPECT_EQ(text(), "0/60");
  EXPECT_FALSE(Shown("Talent/MachineGunTalent/Activate"));
}

TEST_F(TalentWidgetsTest, SuperBulletsFillAndEmptyTheirSlots) {
  FightWith({kSuperBullet});
  SuperBulletAction& action = Draw(kScatterGun).superBulletAction();
  while (action.bulletCount() < 2) action.OnKillCount();
  // The slots are numbered from 1, so two bullets fill slots 1 and 2 and leave 3 empty.
  EXPECT_TRUE(Shown("Talent/ScatterTalent/BulletSlot/Grid/2/get"));
  EXPECT_FALSE(Shown("Talent/ScatterTalent/BulletSlot/Grid/3/get"));
  EXPECT_TRUE(IsReloadMarked());

  // Loads the two bullets. The progress text stays hidden while one is left and returns with the
  // shot that empties the last slot.
  action.OnReloadTriggerBuff();
  action.OnShoot();
  EXPECT_FALSE(Shown("Talent/ScatterTalent/ProgressTxt"));
  action.OnShoot();
  EXPECT_TRUE(Shown("Talent/ScatterTalent/ProgressTxt"));
  EXPECT_FALSE(Shown("Talent/ScatterTalent/BulletSlot/Grid/1/get"));
  EXPECT_FALSE(IsReloadMarked());
}

TEST_F(TalentWidgetsTest, ATrialEndsWithItsBattle) {
  // The lowest level at which a trial is offered, so that StartPlay brings up the popup.
  Boot([](Archive& save) { save.level = TrialMaxTalent::OpenLevel; });
  const NodeRef popup = UISystem::messageui().Find("OptionPanel/TrialTalentPanel");
  const Handle<Canvas> canvas = popup->GetInParents<Canvas>();
  // Quits at two moments: half a second in, when the canvas is already raised but the popup is not
  // yet visible, and two seconds in, when it is.
  for (const float secondsIn : {0.5f, 2.0f}) {
    UISystem::mainui().StartPlay();
    ASSERT_TRUE(Until([&] { return canvas->sortingOrder > 0; }));
    Wait(secondsIn);
    EXPECT_EQ(popup->IsActiveSelf(), secondsIn > 1);
    Quit();
    Wait(2);
    // Either way the popup must be hidden and the canvas back at order 0, or the next pass would
    // find it raised before its own trial began.
    EXPECT_FALSE(popup->IsActiveSelf());
    EXPECT_EQ(canvas->sortingOrder, 0);
  }
}

}  // namespace
}  // namespace tolvane
