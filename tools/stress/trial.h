#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "tools/playtest/failure.h"

namespace stress {

using namespace playtest;

// One way of trying to break the game. It is made in a process of its own, with an empty folder to write in.
class Trial {
 public:
  virtual ~Trial() = default;
  // Plays the case that `random` decides, and returns whether the game logged an error for it.
  // Whatever it throws fails the case, as a crash or a hang does.
  virtual bool Run(RandomStream& random) = 0;

  // Of the case that runs, which also seeds `random`.
  int number = 0;
};

struct TrialKind {
  std::string_view name;
  std::unique_ptr<Trial> (*make)(const std::string& folder);
  // The game's single instances are never reset, so a trial that starts the game for each case has 1.
  int casesPerProcess;
  // A series of such cases without a single error has not reached the game.
  bool expectsErrors = true;
};

std::unique_ptr<Trial> MakeTableTrial(const std::string& folder);
std::unique_ptr<Trial> MakeTemplateTrial(const std::string& folder);
std::unique_ptr<Trial> MakeAssetTrial(const std::string& folder);
std::unique_ptr<Trial> MakeStoreFileTrial(const std::string& folder);
std::unique_ptr<Trial> MakeRecordTrial(const std::string& folder);
std::unique_ptr<Trial> MakeMessageTrial(const std::string& folder);
std::unique_ptr<Trial> MakeContentGameTrial(const std::string& folder);
std::unique_ptr<Trial> MakeRecordGameTrial(const std::string& folder);
std::unique_ptr<Trial> MakeKillTrial(const std::string& folder);

}  // namespace stress
