#include "tools/stress/supervisor.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tools/playtest/temporary_folder.h"

namespace stress {
namespace {

// Of processor time, so that a busy machine makes no hang.
constexpr int kLongestCaseSeconds = 15, kLongestGameSeconds = 90;
constexpr long kMostResidentBytes = 2L << 30;
constexpr int kMicrosecondsBetweenLooks = 50'000;

// In memory that the worker shares with its supervisor.
struct Progress {
  int current = 0;
  int casesWithErrors = 0;
};

int Work(const TrialKind& kind, const std::string& folder, int end, Progress& progress) try {
  const std::unique_ptr<Trial> trial = kind.make(folder);
  for (int number = progress.current; number < end; ++number) {
    progress.current = number;
    const itimerval limit{
        .it_value = {.tv_sec = kind.casesPerProcess > 1 ? kLongestCaseSeconds : kLongestGameSeconds}};
    setitimer(ITIMER_PROF, &limit, nullptr);
    RandomStream random(number);
    progress.casesWithErrors += trial->Run(random);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}

long ResidentBytes(pid_t process) {
  long allPages = 0, residentPages = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> allPages >> residentPages;
  return residentPages * getpagesize();
}

// Returns what went wrong, if anything.
std::string AwaitWorker(pid_t worker) {
  int status = 0;
  bool isGreedy = false;
  while (waitpid(worker, &status, WNOHANG) == 0) {
    isGreedy |= ResidentBytes(worker) > kMostResidentBytes;
    if (isGreedy) kill(worker, SIGKILL);
    usleep(kMicrosecondsBetweenLooks);
  }
  if (isGreedy) return "it takes ever more memory";
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGPROF ? "it hangs" : strsignal(WTERMSIG(status));
  return WEXITSTATUS(status) == EXIT_SUCCESS ? "" : "see above";
}

std::string RunWorker(const TrialKind& kind, int end, Progress& progress) {
  const TemporaryFolder folder;
  const pid_t worker = fork();
  if (worker < 0) throw Failure("cannot start a process");
  if (worker > 0) return AwaitWorker(worker);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  std::exit(Work(kind, folder.Path(), end, progress));
}

}  // namespace

bool Supervise(const TrialKind& kind, int first, int end) {
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw Failure("cannot share memory");
  Progress& progress = *new (shared) Progress{first};
  if (end == first + 1) return Work(kind, TemporaryFolder().Path(), end, progress) == EXIT_SUCCESS;

  int failures = 0;
  for (; progress.current < end; ++progress.current) {
    const int start = progress.current;
    const std::string fault = RunWorker(kind, std::min(end, start + kind.casesPerProcess), progress);
    if (fault.empty()) continue;
    ++failures;
    fmt::print("FAILED case {}: {}. To repeat it: stress {} {} 1", progress.current, fault, kind.name,
               progress.current);
    if (start < progress.current)
      fmt::print("; with those before it: stress {} {} {}", kind.name, start, progress.current - start + 1);
    fmt::print("\n");
  }
  fmt::print("{}: {} cases, {} gave errors, {} failed\n", kind.name, end - first, progress.casesWithErrors,
             failures);
  return failures == 0 && (progress.casesWithErrors > 0 || !kind.expectsErrors);
}

}  // namespace stress
