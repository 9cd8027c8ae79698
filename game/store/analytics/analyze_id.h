/*
 * Holds the event keys that callers pass to AnalyseSDK::Event, which hands them to the service
 * unchanged. A key says what happened, while the level and other details travel in the label.
 * Using the constants lets the compiler catch a misspelt name, which it could not do for a string
 * typed at the call. Nothing checks the strings themselves, so a new key must differ from all the
 * others, or two kinds of report would be counted as one.
 */
#pragma once

// The keys of usage reports. Dashboards go by their exact letters, slips included.
namespace tolvane::AnalyzeID {

// Start-up and health
inline constexpr char SDK_INIT_COMPLETE[] = "sdk_init_complete";
// The number is part of the key, so each of these four is an event of its own and the label stays
// free for a value.
inline constexpr char INIT_TIME_1[] = "init_time_1";
inline constexpr char INIT_TIME_2[] = "init_time_2";
inline constexpr char INIT_TIME_3[] = "init_time_3";
inline constexpr char INIT_TIME_4[] = "init_time_4";
inline constexpr char GAME_EXCEPTION[] = "game_exception";
// AnalyzeHelper::OnLevelReturn sends this key and the next two together at the end of a battle,
// each labelled with the level, the rounded rate and the device's model.
inline constexpr char FPS_MIN_BATTLE[] = "fps_min_battle";
inline constexpr char FPS_MAX_BATTLE[] = "fps_max_battle";
inline constexpr char FPS_AVERAGE_BATTLE[] = "fps_average_battle";

// Progress
inline constexpr char GUIDE_STEP[] = "guide_step";
inline constexpr char LEVEL_STAY_USER[] = "level_stay_user";
inline constexpr char LEVEL_PASS_USER[] = "level_pass_user";
// From here on the strings mix upper and lower case, so a key cannot be worked out by lowering the
// constant's name. Copy it from here when looking up a report.
inline constexpr char LEVEL_ENTERBATTLE_NUM[] = "level_EnterBattle_Num";
inline constexpr char LEVEL_FAIRBATTLE_NUM[] = "level_FairBattle_Num";
inline constexpr char LEVEL_AUTOLIFE[] = "level_autoLife";

// Figures of a won battle
inline constexpr char LEVEL_PASS_AVERAGETIME[] = "level_pass_averageTime";
// Each key in this group has a twin among the lost battles, with "fail" in place of "pass" and the
// same letters otherwise. A figure added to one group needs its twin in the other if wins and
// losses are to be compared.
inline constexpr char LEVEL_PASS_ENTERCOUNT[] = "level_pass_enterCount";
inline constexpr char LEVEL_PASS_HEADSHOT_PROBABILITY[] = "level_pass_headShot_probability";
inline constexpr char LEVEL_PASS_REWARDGLOD[] = "level_pass_rewardGlod";
// After a win the saved level may already be the next one. For a won level 7 the Event form that
// takes playerLevel can still label the figure with 7, where the shorter form would read 8 from
// the archive.
inline constexpr char LEVEL_PASS_REVIVECOUNT[] = "level_pass_reviveCount";
inline constexpr char LEVEL_PASS_RESULTADCOUNT[] = "level_pass_resultAdCount";
inline constexpr char LEVEL_PASS_USEGATLINCOUNT[] = "level_pass_UseGatlinCount";
inline constexpr char LEVEL_PASS_USEPISTOLGUN_AVERAGETIME[] = "level_pass_UsePistolGun_averageTime";
inline constexpr char LEVEL_PASS_USEMACHINEGUN_AVERAGETIME[] = "level_pass_UseMachineGun_averageTime";
inline constexpr char LEVEL_PASS_USESCATTERGUN_AVERAGETIME[] = "level_pass_UseScatterGun_averageTime";
// The constant has USE in its name but the string has not, here and in the next two. The average
// time keys above do keep "Use" in their strings.
inline constexpr char LEVEL_PASS_USEPISTOLGUN_AVERAGELEVEL[] = "level_pass_pistolGun_averageLevel";
inline constexpr char LEVEL_PASS_USEMACHINEGUN_AVERAGELEVEL[] = "level_pass_machineGun_averageLevel";
inline constexpr char LEVEL_PASS_USESCATTERGUN_AVERAGELEVEL[] = "level_pass_scatterGun_averageLevel";
inline constexpr char LEVEL_PASS_HP_AVERAGELEVEL[] = "level_pass_Hp_averageLevel";

// Figures of a lost battle
inline constexpr char LEVEL_FAIL_AVERAGETIME[] = "level_fail_averageTime";
inline constexpr char LEVEL_FAIL_ENTERCOUNT[] = "level_fail_enterCount";
inline constexpr char LEVEL_FAIL_HEADSHOT_PROBABILITY[] = "level_fail_headShot_probability";
inline constexpr char LEVEL_FAIL_REWARDGLOD[] = "level_fail_rewardGlod";
inline constexpr char LEVEL_FAIL_REVIVECOUNT[] = "level_fail_reviveCount";
inline constexpr char LEVEL_FAIL_RESULTADCOUNT[] = "level_fail_resultAdCount";
inline constexpr char LEVEL_FAIL_USEGATLINCOUNT[] = "level_fail_UseGatlinCount";
inline constexpr char LEVEL_FAIL_USEPISTOLGUN_AVERAGETIME[] = "level_fail_UsePistolGun_averageTime";
inline constexpr char LEVEL_FAIL_USEMACHINEGUN_AVERAGETIME[] = "level_fail_UseMachineGun_averageTime";
inline constexpr char LEVEL_FAIL_USESCATTERGUN_AVERAGETIME[] = "level_fail_UseScatterGun_averageTime";
// As among the won battles, the three average level strings leave out the "Use" that their
// constants carry.
inline constexpr char LEVEL_FAIL_USEPISTOLGUN_AVERAGELEVEL[] = "level_fail_pistolGun_averageLevel";
inline constexpr char LEVEL_FAIL_USEMACHINEGUN_AVERAGELEVEL[] = "level_fail_machineGun_averageLevel";
inline constexpr char LEVEL_FAIL_USESCATTERGUN_AVERAGELEVEL[] = "level_fail_scatterGun_averageLevel";
inline constexpr char LEVEL_FAIL_HP_AVERAGELEVEL[] = "level_fail_Hp_averageLevel";

// Ads
inline constexpr char LEVEL_AD_SHOW[] = "level_AD_show";
// The next fifteen keys cover five offers, each with a show, a click and a finish under a common
// stem. An offer's three counts can so be set side by side, and a new offer needs all three to be
// comparable.
inline constexpr char LEVEL_AD_IDELGOLD_SHOW[] = "level_AD_idelGold_show";
inline constexpr char LEVEL_AD_IDELGOLD_CLICK[] = "level_AD_idelGold_click";
inline constexpr char LEVEL_AD_IDELGOLD_FINISH[] = "level_AD_idelGold_finish";
inline constexpr char LEVEL_AD_FLYGOLD_SHOW[] = "level_AD_flyGold_show";
inline constexpr char LEVEL_AD_FLYGOLD_CLICK[] = "level_AD_flyGold_click";
inline constexpr char LEVEL_AD_FLYGOLD_FINISH[] = "level_AD_flyGold_finish";
inline constexpr char LEVEL_AD_FLYBOOM_SHOW[] = "level_AD_flyBoom_show";
inline constexpr char LEVEL_AD_FLYBOOM_CLICK[] = "level_AD_flyBoom_click";
inline constexpr char LEVEL_AD_FLYBOOM_FINISH[] = "level_AD_flyBoom_finish";
inline constexpr char LEVEL_AD_UNLOCKGUN_SHOW[] = "level_AD_unlockGun_show";
inline constexpr char LEVEL_AD_UNLOCKGUN_CLICK[] = "level_AD_unlockGun_click";
inline constexpr char LEVEL_AD_UNLOCKGUN_FINISH[] = "level_AD_unlockGun_finish";
inline constexpr char LEVEL_AD_TRYGUN_SHOW[] = "level_AD_tryGun_show";
inline constexpr char LEVEL_AD_TRYGUN_CLICK[] = "level_AD_tryGun_click";
inline constexpr char LEVEL_AD_TRYGUN_FINISH[] = "level_AD_tryGun_finish";
// ADManager::TryShow sends this once an ad is due and loaded, just before it asks the unit to
// play. It therefore counts attempts to show, not ads watched to the end. The text is empty, so
// the label is the level alone, such as "12".
inline constexpr char LEVEL_INTERSTITIAL_AD_SHOW[] = "Level_Interstitial_AD_Show";
inline constexpr char LEVEL_INTERSTITIAL_AD_PLAY[] = "Level_Interstitial_AD_Play";
// Counts clicks on the rewarded video: VideoAd sends it from the SDK's clicked event, with the
// level alone as its label. The event does not tell whether a download followed.
inline constexpr char LEVEL_DOWNLOAD_AD[] = "Level_Download_AD";

// Daily rewards
inline constexpr char TASK_FINISH[] = "Task_Finish";
inline constexpr char TASK_REWARDBOX_FINISH[] = "Task_RewardBox_Finish";
inline constexpr char TASK_REWARDBOX_AD[] = "Task_RewardBox_AD";
inline constexpr char LEVEL_LOGIN_REWARD_GET[] = "Level_Login_Reward_Get";
inline constexpr char LEVEL_LOGIN_REWARD_AD[] = "Level_Login_Reward_AD";

// Shop
inline constexpr char SHOP_SUBSCRIPTION_FIRSTTIME[] = "shop_subscription_firstTime";
// The shop offers are told apart by key, three for gold and six for diamonds, and not by label.
// One more offer therefore needs a constant of its own.
inline constexpr char SHOP_BUGGOLD_NO1[] = "shop_bugGold_NO1";
inline constexpr char SHOP_BUGGOLD_NO2[] = "shop_bugGold_NO2";
inline constexpr char SHOP_BUGGOLD_NO3[] = "shop_bugGold_NO3";
inline constexpr char SHOP_BUGDIAMOND_NO1[] = "shop_bugDiamond_NO1";
inline constexpr char SHOP_BUGDIAMOND_NO2[] = "shop_bugDiamond_NO2";
inline constexpr char SHOP_BUGDIAMOND_NO3[] = "shop_bugDiamond_NO3";
inline constexpr char SHOP_BUGDIAMOND_NO4[] = "shop_bugDiamond_NO4";
inline constexpr char SHOP_BUGDIAMOND_NO5[] = "shop_bugDiamond_NO5";
inline constexpr char SHOP_BUGDIAMOND_NO6[] = "shop_bugDiamond_NO6";
inline constexpr char SHOP_BUG_GRENADE[] = "shop_bug_grenade";
inline constexpr char SHOP_BUG_BLOOD[] = "shop_bug_blood";
// The name and the string differ by more than case: reports arrive under
// "shop_AD_bugDiamond_china", so search for that and not for "getDiamond".
inline constexpr char SHOP_AD_GETDIAMOND[] = "shop_AD_bugDiamond_china";

// Talents
inline constexpr char PISTOLGUN_TALENT_NO1_UPGRADE[] = "pistolGun_Talent_NO1_Upgrade";
// Three guns with the numbers 1 to 6 make eighteen separate constants, with no table to index.
// Code that starts from a gun and a number has to choose the constant itself, and a seventh number
// would need one for each gun.
inline constexpr char PISTOLGUN_TALENT_NO2_UPGRADE[] = "pistolGun_Talent_NO2_Upgrade";
inline constexpr char PISTOLGUN_TALENT_NO3_UPGRADE[] = "pistolGun_Talent_NO3_Upgrade";
inline constexpr char PISTOLGUN_TALENT_NO4_UPGRADE[] = "pistolGun_Talent_NO4_Upgrade";
inline constexpr char PISTOLGUN_TALENT_NO5_UPGRADE[] = "pistolGun_Talent_NO5_Upgrade";
inline constexpr char PISTOLGUN_TALENT_NO6_UPGRADE[] = "pistolGun_Talent_NO6_Upgrade";
inline constexpr char MACHINEGUN_TALENT_NO1_UPGRADE[] = "machineGun_Talent_NO1_Upgrade";
inline constexpr char MACHINEGUN_TALENT_NO2_UPGRADE[] = "machineGun_Talent_NO2_Upgrade";
inline constexpr char MACHINEGUN_TALENT_NO3_UPGRADE[] = "machineGun_Talent_NO3_Upgrade";
inline constexpr char MACHINEGUN_TALENT_NO4_UPGRADE[] = "machineGun_Talent_NO4_Upgrade";
inline constexpr char MACHINEGUN_TALENT_NO5_UPGRADE[] = "machineGun_Talent_NO5_Upgrade";
inline constexpr char MACHINEGUN_TALENT_NO6_UPGRADE[] = "machineGun_Talent_NO6_Upgrade";
inline constexpr char SCATTERGUN_TALENT_NO1_UPGRADE[] = "scatterGun_Talent_NO1_Upgrade";
inline constexpr char SCATTERGUN_TALENT_NO2_UPGRADE[] = "scatterGun_Talent_NO2_Upgrade";
inline constexpr char SCATTERGUN_TALENT_NO3_UPGRADE[] = "scatterGun_Talent_NO3_Upgrade";
inline constexpr char SCATTERGUN_TALENT_NO4_UPGRADE[] = "scatterGun_Talent_NO4_Upgrade";
inline constexpr char SCATTERGUN_TALENT_NO5_UPGRADE[] = "scatterGun_Talent_NO5_Upgrade";
inline constexpr char SCATTERGUN_TALENT_NO6_UPGRADE[] = "scatterGun_Talent_NO6_Upgrade";

}  // namespace tolvane::AnalyzeID
