#include "tools/playtest/runner.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/core/device_clock.h"
#include "tools/playtest/session.h"
#include "tools/playtest/temporary_folder.h"

namespace playtest {
namespace {

void EditTables(const Script& script, const std::string& folder, Options& options) {
  options.contentFolders.insert(options.contentFolders.begin(), folder);
  std::vector<std::string> folders = options.contentFolders;
  folders.push_back(ShippedContentFolder());
  for (const RowEdit& edit : script.rowEdits) edit.Apply(folders);
}

// The simulated device's clocks at a run's end, for the next run in the same boot.
struct EndClocks {
  std::int64_t clock;
  double steady;
};

// Sets `end` to the device's clocks at the run's end. A run that is to be killed does not return.
int PlayRun(const Script& script, const Script::Run& run, const Options& options, EndClocks& end) {
  std::string place = script.name + ": starting the game";
  try {
    if (!options.zone.empty()) setenv("TZ", options.zone.c_str(), 1);
    Session session(options);
    for (const Script::Line& line : run.lines) {
      place = line.place;
      line.action(session);
    }
    session.log.CheckErrors();
    end = {DeviceClock::UtcSeconds(), DeviceClock::SteadySeconds()};
    if (run.isKilled) _exit(EXIT_SUCCESS);
    place = script.name + ": closing the game";
    session.Close();
  } catch (const std::exception& error) {
    ReportFailure(place + ": " + error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

int PlayRunInOwnProcess(const Script& script, const Script::Run& run, Options& options) {
  void* shared = mmap(nullptr, sizeof(EndClocks), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  const pid_t child = shared != MAP_FAILED ? fork() : -1;
  if (child < 0) throw Failure("cannot start a process");
  auto& end = *static_cast<EndClocks*>(shared);
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::exit(PlayRun(script, run, options, end));
  }
  int status = 0;
  waitpid(child, &status, 0);
  options.clock = end.clock;
  options.steady = end.steady;
  munmap(shared, sizeof(EndClocks));
  if (WIFSIGNALED(status)) throw Failure(fmt::format("the game died of signal {}", WTERMSIG(status)));
  return WEXITSTATUS(status);
}

}  // namespace

int Play(const Script& script, const OptionList& overrides) {
  Options options;
  script.runs.front().options.ApplyTo(options);
  overrides.ApplyTo(options);
  std::optional<TemporaryFolder> temporary;
  if (options.saveFolder.empty()) options.saveFolder = temporary.emplace().Path();
  // For `sh`, which may look at the save or change it as another program would.
  setenv("SAVE_DIR", options.saveFolder.c_str(), 1);
  if (!script.zone.empty()) setenv("TZ", script.zone.c_str(), 1);
  std::optional<TemporaryFolder> editedTables;
  if (!script.rowEdits.empty()) EditTables(script, editedTables.emplace().Path(), options);

  for (std::size_t i = 0; i + 1 < script.runs.size(); ++i) {
    if (PlayRunInOwnProcess(script, script.runs[i], options) != EXIT_SUCCESS) return EXIT_FAILURE;
    options.preparations.clear();
    script.runs[i + 1].options.ApplyTo(options);
  }
  // The last run stays in this process, where a debugger finds it.
  EndClocks end{};
  return PlayRun(script, script.runs.back(), options, end);
}

void ReportFailure(std::string_view text) {
  std::fflush(stdout);
  fmt::print(stderr, "FAILED {}\n", text);
}

}  // namespace playtest
