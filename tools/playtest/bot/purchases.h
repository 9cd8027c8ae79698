#pragma once

#include <optional>

#include "game/base.h"
#include "game/core/config/rows/gun_config.h"
#include "game/core/config/rows/gun_level_config.h"

// What the bot would like to buy. It only reads the game's state; errands.h does the touching.
namespace playtest {

using namespace tolvane;

// An upgrade or unlock of a gun, or with no gun the next health level.
struct CoinPurchase {
  const GunConfig* gun = nullptr;
  int price = 0;
  float gain = 0;  // new strength over old
};

// What gives the most for its price; none while the bot saves up for that.
std::optional<CoinPurchase> ChooseCoinPurchase();
// The id of the talent to unlock or upgrade: new ones first, then the cheapest step. None while it saves up.
std::optional<int> ChooseTalent();
// The stock of the equipped secondary weapon has room, and the diamonds are there.
bool CanRestock();

// Of one target, over a whole clip and its reload, without talents.
float DamagePerSecond(const GunLevelConfig& gun);

}  // namespace playtest
