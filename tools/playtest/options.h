#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/element.h"
#include "tools/playtest/bot/skill.h"
#include "tools/playtest/vocabulary.h"

namespace playtest {

// How a run of the game starts.
struct Options {
  static constexpr std::int64_t kDefaultClock = 1803891600;  // 2027-03-01T09:00:00Z

  // Takes one option; one that takes no value gets an empty one. Relative folders are taken from
  // `baseFolder`. Throws Failure.
  void Set(const std::string& name, const std::string& value, const std::string& baseFolder);
  static bool TakesValue(const std::string& name);

  std::string saveFolder;                   // empty: a temporary one
  std::vector<std::string> contentFolders;  // ahead of the shipped content
  std::vector<engine::Attribute> switches;  // fields of DynamicConfig
  std::uint64_t seed = 1;
  // The simulated device: its clock, the boot it is in and its steady clock since that boot. A restart stays
  // in the boot, and `--clock` starts another.
  std::int64_t clock = kDefaultClock;
  int boot = 1;
  double steady = 0;
  std::string zone;  // TZ; empty: the script's, or the environment's
  Skill skill = kFairPlayer;  // the bot's
  std::vector<Action> preparations;
};

// Options as written, in their order.
struct OptionList {
  // Reads "--name value" pairs, or a lone "--name" for an option without a value, up to the end of the line.
  static OptionList Read(Arguments& arguments, std::string baseFolder);
  void ApplyTo(Options& options) const;

  std::vector<std::pair<std::string, std::string>> pairs;
  std::string baseFolder;
};

}  // namespace playtest
