#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace engine {

// The latest calls that a desktop service has taken, oldest first, for tests to look at.
class CallRecord {
 public:
  void Add(std::string call) {
    if (calls_.size() == kCapacity) calls_.pop_front();
    calls_.push_back(std::move(call));
  }

  // How many calls hold `text`.
  int Count(std::string_view text) const {
    int count = 0;
    for (const std::string& call : calls_) count += call.find(text) != call.npos;
    return count;
  }

  const std::deque<std::string>& All() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  static constexpr std::size_t kCapacity = 1000;
  std::deque<std::string> calls_;
};

}  // namespace engine
