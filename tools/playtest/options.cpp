/*
 * Turns option names and values into the settings a run starts with, and reports mistakes as a
 * Failure. OptionList::Read splits a line into pairs and tries them on a throwaway Options;
 * ApplyTo later passes the same pairs to Options::Set in the order written. That order matters, as
 * an option works on what earlier ones left: `--after` adds to the time `--clock` set, but the
 * other way round the added time is overwritten. A name Set does not know itself is sought among
 * the Preparations.
 */
#include "tools/playtest/options.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/device_clock.h"
#include "engine/core/strings.h"

namespace playtest {
namespace {

// The options that stand alone. The first is the clumsy player's old name.
constexpr std::string_view kNovice = "--novice";
constexpr std::string_view kReboot = "--reboot";

struct Player {
  std::string_view name;
  const Skill& skill;
};
constexpr Player kPlayers[] = {{"fair", kFairPlayer},
                               {"clumsy", kClumsyPlayer},
                               {"careful", kCarefulPlayer},
                               {"pointer", kPointer},
                               {"still-thumb", kStillThumb}};

Skill PlayerNamed(const std::string& name) {
  for (const Player& player : kPlayers) {
    if (player.name == name) return player.skill;
  }
  std::string names;
  for (const Player& player : kPlayers) names += fmt::format(" {}", player.name);
  throw Failure(fmt::format("there is no player '{}'; there are{}", name, names));
}

std::int64_t ParseClock(const std::string& text) {
  CalendarTime time;
  int length = 0;
  // The %n is reached only if everything before it matched, the Z included; otherwise length stays
  // 0.
  std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &time.year, &time.month, &time.day, &time.hour,
              &time.minute, &time.second, &length);
  // Comparing the length with the whole text refuses anything that follows the Z.
  const auto seconds = length > 0 && length == std::ssize(text) ? DeviceClock::FromUtc(time) : std::nullopt;
  if (!seconds) throw Failure(fmt::format("'{}' is not a time like 2027-03-01T09:00:00Z", text));
  return *seconds;
}

Attribute ParseSwitch(const std::string& text) {
  // Split at the first '=', so the value may hold more of them: "A=b=c" gives "A" and "b=c".
  const std::size_t equals = text.find('=');
  if (equals == text.npos) throw Failure(fmt::format("'{}' is not of the form NAME=VALUE", text));
  return {text.substr(0, equals), text.substr(equals + 1), {std::make_shared<const std::string>("--set"), 1}};
}

}  // namespace

void Options::Set(const std::string& name, const std::string& value, const std::string& baseFolder) {
  // A path given as absolute replaces the base folder instead of being added to it.
  const auto folder = [&] { return (std::filesystem::path(baseFolder) / value).string(); };
  if (name == "--save-dir") {
    saveFolder = folder();
  } else if (name == "--content") {
    if (!std::filesystem::is_directory(folder())) throw Failure("there is no folder " + folder());
    // Goes in front, so the folder named last comes first: `--content a --content b` gives b, a.
    contentFolders.insert(contentFolders.begin(), folder());
  } else if (name == "--set") {
    switches.push_back(ParseSwitch(value));
  } else if (name == "--seed") {
    seed = Arguments(value).Whole("a seed");
  } else if (name == "--clock") {
    clock = ParseClock(value);
    // A clock set anew counts as another boot, and the steady clock starts from 0 with it.
    ++boot;
    steady = 0;
  } else if (name == "--after") {
    // Closed for that long in the same boot: both clocks move on.
    const double seconds = Arguments(value).Seconds();
    // This clock counts whole seconds: 1.5 moves it by 1 and the steady clock by 1.5.
    clock += static_cast<std::int64_t>(seconds);
    steady += seconds;
  } else if (name == "--zone") {
    zone = value;
  } else if (name == kReboot) {
    // The device starts again, with its clock where it was set.
    ++boot;
    steady = 0;
  } else if (name == kNovice) {
    skill = kClumsyPlayer;
  } else if (name == "--player") {
    skill = PlayerNamed(value);
  } else if (Preparations::Has(name)) {
    // Joined into one line again, since Preparations::Read takes its arguments as a line that
    // begins with the name.
    const std::string line = name + ' ' + value;
    Arguments arguments(line);
    preparations.push_back(Preparations::Read(arguments));
  } else {
    throw Failure("there is no option " + name);
  }
}

// Must agree with Set. An option without a value that is not named here would swallow the next
// word of the line as its value.
bool Options::TakesValue(const std::string& name) { return name != kNovice && name != kReboot; }

OptionList OptionList::Read(Arguments& arguments, std::string baseFolder) {
  OptionList list{.baseFolder = std::move(baseFolder)};
  while (!arguments.IsEmpty()) {
    const std::string name = arguments.Word("an option");
    list.pairs.emplace_back(name, Options::TakesValue(name) ? arguments.Word("the value of " + name) : "");
  }
  // Finds the mistakes now rather than at the restart.
  Options trial;
  list.ApplyTo(trial);
  return list;
}

void OptionList::ApplyTo(Options& options) const {
  for (const auto& [name, value] : pairs) options.Set(name, value, baseFolder);
}

}  // namespace playtest
