/*
 * Turns a finished battle into analytics events. The outcome picks one of two key tables, and the
 * helpers send through it, so passed and failed battles report the same figures under different
 * keys. Measurements go out as values, occurrences as counts tied to a level. The battle's report
 * compares the saved level with a guide's, so it has to run before the result is settled, which
 * moves a passed main level on.
 */
#include "game/screens/result/result_analytics.h"

#include "framework/core/text/format_text.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/result/result_tally.h"
#include "game/screens/ui_system.h"
#include "game/store/ads/ad_sdk.h"
#include "game/store/analytics/analyse_sdk.h"

namespace tolvane {
namespace {

using namespace AnalyzeID;

// The keys under which a passed and a failed battle report the same figures.
struct OutcomeKeys {
  // Filled by position, and every member is text: two keys swapped in a table below would still
  // compile and report under each other's name.
  const char *time, *headShots, *coins, *revives, *gatlins, *healthLevel;
  const char* gunTimes[3];  // pistol, machine gun, scatter gun
  const char* gunLevels[3];
};

constexpr OutcomeKeys kPassKeys{LEVEL_PASS_AVERAGETIME,
                                LEVEL_PASS_HEADSHOT_PROBABILITY,
                                LEVEL_PASS_REWARDGLOD,
                                LEVEL_PASS_REVIVECOUNT,
                                LEVEL_PASS_USEGATLINCOUNT,
                                LEVEL_PASS_HP_AVERAGELEVEL,
                                {LEVEL_PASS_USEPISTOLGUN_AVERAGETIME, LEVEL_PASS_USEMACHINEGUN_AVERAGETIME,
                                 LEVEL_PASS_USESCATTERGUN_AVERAGETIME},
                                {LEVEL_PASS_USEPISTOLGUN_AVERAGELEVEL, LEVEL_PASS_USEMACHINEGUN_AVERAGELEVEL,
                                 LEVEL_PASS_USESCATTERGUN_AVERAGELEVEL}};

constexpr OutcomeKeys kFailKeys{LEVEL_FAIL_AVERAGETIME,
                                LEVEL_FAIL_HEADSHOT_PROBABILITY,
                                LEVEL_FAIL_REWARDGLOD,
                                LEVEL_FAIL_REVIVECOUNT,
                                LEVEL_FAIL_USEGATLINCOUNT,
                                LEVEL_FAIL_HP_AVERAGELEVEL,
                                {LEVEL_FAIL_USEPISTOLGUN_AVERAGETIME, LEVEL_FAIL_USEMACHINEGUN_AVERAGETIME,
                                 LEVEL_FAIL_USESCATTERGUN_AVERAGETIME},
                                {LEVEL_FAIL_USEPISTOLGUN_AVERAGELEVEL, LEVEL_FAIL_USEMACHINEGUN_AVERAGELEVEL,
                                 LEVEL_FAIL_USESCATTERGUN_AVERAGELEVEL}};

// Figures are sent as whole numbers: a head shot share of 66.7 percent loses its fraction here.
void ReportFigure(const char* key, double figure) { AnalyseSDK::Event(key, ToText(ToInt(figure))); }

// A passed branch level is counted under its own id, anything else under the player's level. For a main level
// that is the level played: a video watched after the result was kept comes when the saved level is the next
// one.
void ReportCount(const char* key, const Level& level) {
  if (level.isPass && level.isBranchLevel()) {
    AnalyseSDK::Event(key, level.levelID());
  } else if (level.isBranchLevel()) {
    AnalyseSDK::Event(key, "");
  } else {
    AnalyseSDK::Event(key, "", level.levelID());
  }
}

// The Gatlin count depends on the weapon being unlocked and is left out on the level of its own
// guide; the times and levels of the other guns are reported after every battle.
void ReportWeapons(const OutcomeKeys& keys, const Level& level) {
  const Archive& archive = Archive::Instance();
  const bool isGatlinTutorial = archive.level == archive.GetGuideData(EnumNoviceGuideID::GatlinGuide)->level;
  if (GunSystem::instance().isGatlinUnlocked && !isGatlinTutorial) ReportCount(keys.gatlins, level);

  ReportFigure(keys.gunTimes[0], level.usePGTime);
  ReportFigure(keys.gunTimes[1], level.useARTime);
  ReportFigure(keys.gunTimes[2], level.useSGTime);
  for (const auto& gun : archive.equipGuns) {
    // Gun types count from 1 and the key arrays from 0, so type 1 takes the pistol's key. Type 0
    // gives -1 and type 4 gives 3, both outside the three keys, and such a gun is skipped.
    const int index = static_cast<int>(GunSystem::instance().GetGunType(gun->id)) - 1;
    if (index < 0 || index >= std::ssize(keys.gunLevels)) continue;
    // Sends id and level together: gun 7 at level 3 becomes "7_3".
    AnalyseSDK::Event(keys.gunLevels[index], FormatText("{0}_{1}", gun->id, gun->level));
  }
}

}  // namespace

void ReportLevelEnd(const Level& level, int coins) {
  const Archive& archive = Archive::Instance();
  const OutcomeKeys& keys = level.isPass ? kPassKeys : kFailKeys;

  if (!level.isPass) AnalyseSDK::Event(LEVEL_FAIRBATTLE_NUM, archive.startDate + "_" + archive.timeZone);
  ReportFigure(keys.time, level.battleTime);
  if (!level.isPass) ReportCount(LEVEL_FAIL_ENTERCOUNT, level);
  ReportFigure(keys.headShots, HeadShotOdds(level));
  ReportFigure(keys.coins, coins);
  // A battle without a revive sends no event at all, rather than a zero.
  if (Game::instance().reviveTimes >= 1) ReportCount(keys.revives, level);
  ReportWeapons(keys, level);
  ReportFigure(keys.healthLevel, archive.hpLevel);
  if (level.isPass) ReportCount(LEVEL_PASS_ENTERCOUNT, level);

  // Both offers are reported whether or not they were there; the ending 1 or 0 tells which.
  AnalyseSDK::Event(LEVEL_AD_SHOW, UISystem::battleui().GatlinShow() ? "11_1" : "11_0");
  AnalyseSDK::Event(LEVEL_AD_SHOW, AdSDK::videoAd().IsLoaded() ? "13_1" : "13_0");
}

// Sent once the video has been watched to its end, by which time the level may already be settled;
// the outcome is therefore read from the battle's own level.
void ReportResultVideo(const Level& level) {
  ReportCount(level.isPass ? LEVEL_PASS_RESULTADCOUNT : LEVEL_FAIL_RESULTADCOUNT, level);
}

}  // namespace tolvane
