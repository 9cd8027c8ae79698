#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

// Idle gold: coins that build up in steps of real time, also while the game is closed, up to a limit.
// Only the moment that the paid steps reach is saved. Time is read through RecordClock, so that no setting
// of the device clock pays.
class Earnings : public Singleton<Earnings> {
 public:
  // After the record has been loaded.
  void Init();
  void Tick();
  // Adds the steps that the clock has made while no frames ran: in the background, or asleep.
  void CatchUp();
  // Empties the bag and returns its coins for the caller to credit. The countdown runs on.
  int GetGoldCoin();

  // Coins of one step, and a base reward in coins, at the player's level.
  int HangGold() const;
  int GetGoldCoinNum(int baseValue) const;
  bool EarningIsFull() const;
  bool isFull() const { return EarningIsFull(); }
  // Count afresh from the clock, with every step at the player's present level.
  int AccumulatedNum();
  int AccumulatedCoin();

  // Schedules the phone's two reminders of a full bag, for when it will be full and some hours later.
  void PushColInit();
  // Replaces them, after a collection or for a bag that is full.
  void RefPush(bool isFull);
  // Seconds since the last collection, TimeLimit() at most.
  static int64_t GetDeltaTime();
  static int64_t TimeLimit();

  int accumulatedNum = 0;  // steps since the last collection
  int accumulatedCoin = 0;
  float cdTime = 0;  // real seconds to the next step

 private:
  void Earn(int64_t steps);
  void SyncCountdown();
  void PushReminders(int64_t firstDelay);

  bool is_init_ = false;
  std::vector<int> push_ids_;
};

}  // namespace tolvane
