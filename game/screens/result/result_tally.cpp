/*
 * Writes a battle's figures into the result panel and works out the head shot share, which the
 * analytics also use. It only reads the level, so it can be called again, and the coins of the
 * rewards row are filled separately because a multiplier changes them while the page is open.
 */
#include "game/screens/result/result_tally.h"

#include "game/core/archive/archive.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster_manager.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

void ShowRewards(NodeRef grid, const Level& level) {
  const NodeRef secondary = grid->Need("Sec");
  const EnumSecType kind = Archive::Instance().activeSec;
  // An empty reward is hidden along with its number.
  secondary->SetActive(level.isSuccess && level.curSecNum > 0);
  secondary->Need("grenade")->SetActive(kind == EnumSecType::Grenade);
  secondary->Need("bloodInjector")->SetActive(kind == EnumSecType::BloodInjector);
  SetText(secondary->Need("num"), ToText(level.curSecNum));

  const NodeRef diamonds = grid->Need("Diamond");
  diamonds->SetActive(level.isSuccess && level.config->SuccessDiamonds > 0);
  SetText(diamonds->Need("num"), ToText(level.config->SuccessDiamonds));
}

}  // namespace

void ShowResultTally(NodeRef panel, const Level& level) {
  const MonsterManager& monsters = level.monster_manager();
  // Dead monsters include those killed by head shots: 10 dead with 4 head shots show as 6 and 4.
  SetText(panel->Need("Kill/killNum"), ToText(monsters.deadCount() - monsters.headShotCount()));
  SetText(panel->Need("HeadShot/headShotNum"), ToText(monsters.headShotCount()));

  const auto showCoins = [panel](std::string_view row, int coins) {
    SetText(panel->Need(row)->Need("getCoin/coinNum"), FormatNumber::SysConvert(coins));
  };
  // The battle's coins include the head shot coins, so 100 with 30 from head shots show as 70 and
  // 30.
  showCoins("Kill", level.curCoinNum - level.headShotCoinNum);
  showCoins("HeadShot", level.headShotCoinNum);
  showCoins("Other", level.otherCoinNum);
  ShowRewards(panel->Need("Rewards/Grid"), level);
}

void ShowResultCoins(NodeRef panel, int coins) {
  SetText(panel->Need("Rewards/Grid/Coin/num"), FormatNumber::SysConvert(coins));
}

float HeadShotOdds(const Level& level) {
  const MonsterManager& monsters = level.monster_manager();
  // Without this, a battle with no kills would divide zero by zero.
  if (monsters.deadCount() == 0) return 0;
  return 100.0f * static_cast<float>(monsters.headShotCount()) / static_cast<float>(monsters.deadCount());
}

}  // namespace tolvane
