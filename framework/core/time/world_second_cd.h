#pragma once

#include <cstdint>
#include <functional>

namespace vantrobe {

// A countdown in whole UTC seconds, ticked by its owner. A new one is complete.
class WorldSecondCD {
 public:
  int intervalSec() const { return countdown_sec_; }
  int64_t startSec() const { return start_sec_time_; }
  // As of the last tick; -1 before the first start.
  int64_t leftSeconds() const { return left_sec_; }

  void Start(int countdown_sec);
  void Start(int64_t start_sec_time, int countdown_sec);
  void Tick();
  void Complete();
  bool IsComplete() const { return is_complete_; }

  std::function<void()> onComplete;
  std::function<void()> onLeftSecondsChange;

 private:
  bool is_complete_ = true;
  int countdown_sec_ = 0;
  int64_t start_sec_time_ = 0;
  int64_t left_sec_ = -1;
};

}  // namespace vantrobe
