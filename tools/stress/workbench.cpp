/*
 * Helpers that let a trial put files on disk, start a game from a fixed mid-game record, drive it
 * with script lines and learn whether it logged an error. File trouble is thrown as Failure, which
 * fails the case.
 */
#include "tools/stress/workbench.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace stress {

// Guns repeat across the lists with equal levels: 202 is level 3 in activeGun, equipGuns and
// own_guns. Change them together.
const std::string kSeasonedRecord = R"({"level":24,"goldCoin":90000,"diamond":900,"hpLevel":5,"grenade":2,
  "bloodInjector":1,"activeSec":1,"trialID":0,"sensitivity":0.04,"languageID":"","loginDate":20270301,
  "activeGun":{"id":202,"level":3},
  "equipGuns":[{"id":102,"level":4},{"id":202,"level":3},{"id":301,"level":2}],
  "own_guns":[{"id":101,"level":5},{"id":102,"level":4},{"id":201,"level":5},{"id":202,"level":3},
              {"id":301,"level":2}],
  "talents":[{"id":101,"level":2},{"id":102,"level":1},{"id":103,"level":1},{"id":201,"level":1}],
  "tasks":[{"id":1,"currentValue":1,"isUnlcoked":true},{"id":2,"currentValue":30,"isUnlcoked":true}],
  "taskBoxs":[{"id":1,"currentValue":0,"isUnlcoked":true}],"taskCompleteNum":1,
  "branchlevels":[{"id":1,"unlockTime":-8583970000000000000,"isUnlock":true}],
  "daulySignInDate":3,"freeGatlinNum":1,"dailyDiamondRewardsNum":2,"adGrowthRate":2,
  "last_get_reward_time":1803880000})";

// An empty file gives an empty string, since the failbit that this sets on `bytes` goes unchecked.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Failure("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

// Replaces an existing file. The folders come first because ofstream creates none.
void WriteFile(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (!(std::ofstream(path, std::ios::binary) << bytes)) throw Failure("cannot write " + path);
}

// Takes one draw from `random`, so an earlier or later call shifts the draws that follow.
Options SeasonedGame(RandomStream& random) {
  Options options;
  options.seed = random.Next();
  options.Set("--set", "isShowGuide=false", "");
  options.Set("--record", kSeasonedRecord, "");
  return options;
}

void Perform(Session& session, std::string_view line) {
  Arguments arguments(line);
  Commands::Read(arguments)(session);
}

// The sink captures `this`, hence no copying. Nested traps must end in reverse order, as each puts
// back the sink it replaced. Only errors are printed; other levels are dropped.
ErrorTrap::ErrorTrap() {
  outer_sink_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    if (level != LogLevel::Error) return;
    is_sprung_ = true;
    Log::Print(level, text);
  });
}

}  // namespace stress
