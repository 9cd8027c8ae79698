#include "game/daily/idle_gold/earnings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/math.h"
#include "framework/core/platform/platform.h"
#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/global_config.h"

namespace tolvane {
namespace {

constexpr int64_t kReminderSeconds = 3 * 3600;

}  // namespace

void Earnings::Init() {
  AccumulatedCoin();
  SyncCountdown();
  is_init_ = true;
}

int Earnings::AccumulatedNum() {
  return accumulatedNum = ToInt(static_cast<double>(GetDeltaTime() / GlobalConfig::HANG_GOLD_INTERVAL));
}

int Earnings::AccumulatedCoin() {
  return accumulatedCoin = ToInt(static_cast<double>(AccumulatedNum()) * HangGold());
}

void Earnings::SyncCountdown() {
  const int interval = GlobalConfig::HANG_GOLD_INTERVAL;
  cdTime = static_cast<float>(interval - GetDeltaTime() % interval);
}

void Earnings::Tick() {
  if (!is_init_ || EarningIsFull()) return;
  // A frame may follow a sleep of the device, which no change of the focus tells of, and frames are never
  // longer than a few tenths of a second: the steps that the present has passed are counted at once.
  CatchUp();
  cdTime -= Time::RealDelta();
  if (cdTime > 0) return;
  // The frames and the present, counted in whole seconds, may part by a fraction of one.
  if (GetDeltaTime() / GlobalConfig::HANG_GOLD_INTERVAL <= accumulatedNum) return SyncCountdown();
  Earn(1);
  cdTime = static_cast<float>(GlobalConfig::HANG_GOLD_INTERVAL);
}

void Earnings::CatchUp() {
  if (!is_init_) return;
  const int64_t missed = GetDeltaTime() / GlobalConfig::HANG_GOLD_INTERVAL - accumulatedNum;
  if (missed <= 0) return;
  Earn(missed);
  SyncCountdown();  // or the step that was running would be paid twice
}

void Earnings::Earn(int64_t steps) {
  accumulatedNum = ToInt(static_cast<double>(accumulatedNum + steps));
  accumulatedCoin = ToInt(accumulatedCoin + static_cast<double>(steps) * HangGold());
}

int Earnings::GetGoldCoin() {
  int64_t& stamp = Archive::Instance().last_get_reward_time;
  const int interval = GlobalConfig::HANG_GOLD_INTERVAL;
  const bool wasFull = EarningIsFull();
  // What is paid is used up, with or without a present. The step that is running goes on, so the stamp
  // becomes its start; only whole steps beyond the bag's limit are let go.
  // The present first: taking it may carry the stamp.
  const std::optional<int64_t> now = RecordClock::Now();
  int64_t paidUpTo = stamp + int64_t{accumulatedNum} * interval;
  if (now && *now > paidUpTo)
    paidUpTo = *now - (*now - paidUpTo) % interval;
  stamp = paidUpTo;
  // A full bag holds its countdown still, though the step goes on: it runs again from where that step is.
  if (wasFull) SyncCountdown();
  Log::Message("记录上次时间为:" + std::to_string(stamp));
  accumulatedNum = 0;
  return std::exchange(accumulatedCoin, 0);
}

int Earnings::HangGold() const { return Archive::Instance().HangGold(); }

int Earnings::GetGoldCoinNum(int baseValue) const { return Archive::Instance().GetGoldCoinNum(baseValue); }

bool Earnings::EarningIsFull() const {
  return accumulatedCoin >= HangGold() * (TimeLimit() / GlobalConfig::HANG_GOLD_INTERVAL);
}

void Earnings::PushColInit() { PushReminders(isFull() ? kReminderSeconds : TimeLimit() - GetDeltaTime()); }

void Earnings::RefPush(bool isFull) {
  Log::Message("重置金币推送");
  for (const int id : std::exchange(push_ids_, {})) Platform::instance().CancelLocalNotify(id);
  PushReminders(isFull ? kReminderSeconds : TimeLimit());
}

void Earnings::PushReminders(int64_t firstDelay) {
  for (const int64_t delay : {firstDelay, firstDelay + kReminderSeconds})
    push_ids_.push_back(Platform::instance().LocalNotifyWithAppIcon(delay, "金币已满", "快来收集金币吧"));
}

int64_t Earnings::GetDeltaTime() {
  int64_t& stamp = Archive::Instance().last_get_reward_time;
  // Idle time begins with the first present that the record has.
  if (stamp == 0) RecordClock::Stamp(stamp);
  return std::min(RecordClock::SecondsSince(stamp), TimeLimit());
}

int64_t Earnings::TimeLimit() {
  constexpr float kHourSeconds = 3600;
  return ToInt(GlobalConfig::HANG_MAX_HOUR * kHourSeconds);
}

}  // namespace tolvane
