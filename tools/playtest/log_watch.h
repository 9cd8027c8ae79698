#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "tools/playtest/failure.h"

namespace playtest {

// Listens in on the log for as long as it lives.
class LogWatch {
 public:
  LogWatch();
  LogWatch(const LogWatch&) = delete;
  ~LogWatch();

  // Error lines that hold `text` are expected from now on.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }
  // Throws Failure for the first error since the last check that is not allowed.
  void CheckErrors();

  int Count(std::string_view text) const;
  // Finds `text` in a line after the one that this found last time.
  bool FindNext(std::string_view text);

  // Frees the lines so far.
  void Forget();

  // Keeps the log off standard output.
  bool isQuiet = false;

 private:
  Log::Sink outer_sink_;
  std::vector<std::string> lines_;
  std::vector<std::string> unchecked_errors_;
  std::vector<std::string> allowed_;
  std::size_t next_line_ = 0;
};

}  // namespace playtest
