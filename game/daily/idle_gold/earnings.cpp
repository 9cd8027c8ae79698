#include "game/daily/idle_gold/earnings.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "framework/core/time/time_helper.h"
#include "game/core/archive/archive.h"
#include "game/core/config/global_config.h"

namespace tolvane {

void Earnings::Init() {
  const int interval = GlobalConfig::HANG_GOLD_INTERVAL;
  const int64_t idleTime = GetDeltaTime();
  accumulatedNum = accumulatedCoin = 0;
  Earn(idleTime / interval);
  cdTime = static_cast<float>(interval - idleTime % interval);
  is_init_ = true;
}

void Earnings::Tick() {
  if (!is_init_ || EarningIsFull()) return;
  cdTime -= Time::RealDelta();
  if (cdTime > 0) return;
  Earn(1);
  cdTime = static_cast<float>(GlobalConfig::HANG_GOLD_INTERVAL);
}

void Earnings::CatchUp() {
  if (!is_init_) return;
  const int64_t missed = GetDeltaTime() / GlobalConfig::HANG_GOLD_INTERVAL - accumulatedNum;
  if (missed > 0) Earn(missed);
}

void Earnings::Earn(int64_t steps) {
  accumulatedNum = ToInt(static_cast<double>(accumulatedNum + steps));
  accumulatedCoin = ToInt(accumulatedCoin + static_cast<double>(steps) * HangGold());
}

int Earnings::GetGoldCoin() {
  const int64_t now = Archive::Instance().last_get_reward_time = TimeHelper::UTCNow();
  Log::Message("记录上次时间为:" + std::to_string(now));
  accumulatedNum = 0;
  return std::exchange(accumulatedCoin, 0);
}

int Earnings::HangGold() const { return Archive::Instance().HangGold(); }

int Earnings::GetGoldCoinNum(int baseValue) const { return Archive::Instance().GetGoldCoinNum(baseValue); }

bool Earnings::EarningIsFull() const {
  return accumulatedCoin >= HangGold() * (TimeLimit() / GlobalConfig::HANG_GOLD_INTERVAL);
}

int64_t Earnings::GetDeltaTime() {
  return std::min(TimeHelper::UTCNow() - Archive::Instance().last_get_reward_time, TimeLimit());
}

int64_t Earnings::TimeLimit() {
  constexpr float kHourSeconds = 3600;
  return ToInt(GlobalConfig::HANG_MAX_HOUR * kHourSeconds);
}

}  // namespace tolvane
