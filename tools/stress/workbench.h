#pragma once

#include "tools/playtest/session.h"
#include "tools/stress/trial.h"

// What the trials share.
namespace stress {

constexpr std::string_view kRecordKey = "tolvane_archive";
// A player in the middle of the game, with something in every list.
extern const std::string kSeasonedRecord;

std::string ReadFile(const std::string& path);
// Makes the folders on the way.
void WriteFile(const std::string& path, std::string_view bytes);

// A game that starts from kSeasonedRecord, without the guide, on a seed drawn from `random`.
Options SeasonedGame(RandomStream& random);
// One line of a playtest script.
void Perform(Session& session, std::string_view line);

// Takes the log while it lives, and notes whether an error came.
class ErrorTrap {
 public:
  ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ~ErrorTrap() { Log::SetSink(outer_sink_); }

  // Since the last call.
  bool TakeSprung() { return std::exchange(is_sprung_, false); }

 private:
  Log::Sink outer_sink_;
  bool is_sprung_ = false;
};

}  // namespace stress
