/*
 * Runs numbered trial cases and sums up how they came out. A single case runs in this process;
 * otherwise a Pool cuts the range into stretches and forks a worker for each, polling them from
 * one loop. Workers report through shared memory that is mapped before the first fork, so what
 * they wrote outlives their crash. After a failure the cases behind the failed one go to a fresh
 * worker, and at the end the notes become a table and a verdict.
 */
#include "tools/stress/supervisor.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>

#include <fmt/ranges.h>

#include "tools/playtest/temporary_folder.h"

namespace stress {
namespace {

// Of processor time, so that a busy machine makes no hang.
constexpr int kLongestCaseSeconds = 15, kLongestGameSeconds = 90;
// 2 GiB, held against a worker's resident memory at each look.
constexpr long kMostResidentBytes = 2L << 30;
constexpr int kMicrosecondsBetweenLooks = 20'000;

// In memory that a worker shares with its supervisor.
struct Progress {
  // Set to the start of the stretch before the fork, then to each case as it begins, so after a
  // crash it names the case to blame.
  int current = 0;
  int casesWithErrors = 0;
};

// How one case came out, in memory that the workers share with their supervisor.
struct CaseNote {
  // Fixed arrays, because the characters themselves must lie in the shared memory; a std::string
  // could keep them on the worker's own heap, where the supervisor cannot read them.
  static constexpr std::size_t kLongest = 63;
  char subject[kLongest + 1] = {};
  char outcome[kLongest + 1] = {};
  bool isBreaking = false;
};

// Of the running case, in a worker; null where nobody sorts the cases.
CaseNote* current_note = nullptr;

template <class T>
T* Shared(std::size_t count) {
  // A shared anonymous mapping stays common to both sides of a later fork, so this must be called
  // before the workers start. A count of zero makes mmap fail and so throws.
  void* shared = mmap(nullptr, sizeof(T) * count, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw Failure("cannot share memory");
  return new (shared) T[count]{};
}

void Copy(std::string_view text, char (&to)[CaseNote::kLongest + 1]) {
  const std::size_t length = std::min(text.size(), CaseNote::kLongest);
  std::memcpy(to, text.data(), length);
  to[length] = '\0';
}

// `first` is the first case of the whole run, from which the notes are indexed; the case to begin
// with comes in progress.current. One trial object serves all cases of the worker, so what it
// keeps carries over from case to case. If making the trial throws, the first case of the stretch
// is blamed.
int Work(const TrialKind& kind, const std::string& folder, int first, int end, Progress& progress,
         CaseNote* notes) try {
  const std::unique_ptr<Trial> trial = kind.make(folder);
  for (int number = progress.current; number < end; ++number) {
    progress.current = number;
    current_note = &notes[number - first];
    const itimerval limit{
        .it_value = {.tv_sec = kind.casesPerProcess > 1 ? kLongestCaseSeconds : kLongestGameSeconds}};
    // Armed anew for each case, so that none pays for the time of those before it. When the
    // processor time is used up, SIGPROF ends the process, which Fault reads as a hang.
    setitimer(ITIMER_PROF, &limit, nullptr);
    // Seeded from the case number alone, so a case draws the same numbers wherever its stretch
    // begins.
    RandomStream random(number);
    trial->number = number;
    progress.casesWithErrors += trial->Run(random);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}

// The second field of statm counts resident pages. If the file cannot be read, the result is 0.
long ResidentBytes(pid_t process) {
  long allPages = 0, residentPages = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> allPages >> residentPages;
  return residentPages * getpagesize();
}

std::string Fault(int status, bool isGreedy) {
  // Asked first, because a greedy worker dies of the supervisor's own SIGKILL and would otherwise
  // be reported by that signal's name.
  if (isGreedy) return "it takes ever more memory";
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGPROF ? "it hangs" : strsignal(WTERMSIG(status));
  // The worker has already written the exception's text to stderr, which stays open when its
  // stdout is silenced.
  return WEXITSTATUS(status) == EXIT_SUCCESS ? "" : "see above";
}

// Cases from `start` up to `end`, in one worker process after another.
struct Stretch {
  int start = 0, end = 0;
};

class Pool {
 public:
  Pool(const TrialKind& kind, int first, int end, int jobs)
      : kind_(kind),
        first_(first),
        end_(end),
        slots_(jobs),
        progress_(Shared<Progress>(jobs)),
        notes_(Shared<CaseNote>(end - first)) {
    // Cases 0 to 10 at 4 per process make {0, 4}, {4, 8} and {8, 10}. The step must be positive
    // for the loop to end.
    for (int start = first; start < end; start += kind.casesPerProcess)
      waiting_.push_back({start, std::min(end, start + kind.casesPerProcess)});
  }

  // Returns the number of failed cases.
  int Run() {
    // Both conditions are needed: with nothing waiting, a busy worker can still fail and put the
    // rest of its stretch back.
    while (!waiting_.empty() || std::ranges::any_of(slots_, &Slot::IsBusy)) {
      for (int index = 0; index < static_cast<int>(slots_.size()); ++index) Tend(index);
      usleep(kMicrosecondsBetweenLooks);
    }
    return failures_;
  }

  int CasesWithErrors() const { return cases_with_errors_; }
  const CaseNote* Notes() const { return notes_; }

 private:
  struct Slot {
    pid_t worker = 0;
    Stretch stretch;
    bool isGreedy = false;
    std::unique_ptr<TemporaryFolder> folder;
    bool IsBusy() const { return worker > 0; }
  };

  void Tend(int index) {
    Slot& slot = slots_[index];
    // A slot whose worker has just ended goes on to the next stretch in the same look.
    if (slot.IsBusy() && !Finished(slot, progress_[index])) return;
    if (waiting_.empty()) return;
    slot.stretch = waiting_.front();
    waiting_.pop_front();
    Start(slot, progress_[index]);
  }

  void Start(Slot& slot, Progress& progress) {
    // Reset before the fork, since Work reads its first case from here and the error count must
    // cover this worker alone.
    progress = {slot.stretch.start};
    slot.folder = std::make_unique<TemporaryFolder>();
    slot.isGreedy = false;
    slot.worker = fork();
    if (slot.worker < 0) throw Failure("cannot start a process");
    if (slot.worker > 0) return;
    // Workers die with the supervisor instead of running on without it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    // _Exit leaves without running the destructors of the copied supervisor, so the child does not
    // remove the folder that the parent's slot owns, nor return into the parent's loop.
    std::_Exit(Work(kind_, slot.folder->Path(), first_, slot.stretch.end, progress, notes_));
  }

  // Whether the worker has ended; if it failed, the rest of its stretch waits for another.
  bool Finished(Slot& slot, const Progress& progress) {
    // Kept once set, as the memory of a killed worker is gone by the next look, while its end may
    // be noticed only then.
    slot.isGreedy |= ResidentBytes(slot.worker) > kMostResidentBytes;
    if (slot.isGreedy) kill(slot.worker, SIGKILL);
    int status = 0;
    if (waitpid(slot.worker, &status, WNOHANG) == 0) return false;
    slot.worker = 0;
    slot.folder.reset();
    cases_with_errors_ += progress.casesWithErrors;
    const std::string fault = Fault(status, slot.isGreedy);
    // After a failure this stops short of the failed case, which gets its own line below.
    PrintBreaking({slot.stretch.start, fault.empty() ? slot.stretch.end : progress.current});
    if (fault.empty()) return true;
    ++failures_;
    const int failed = progress.current;
    CaseNote& note = notes_[failed - first_];
    // The subject stays as the worker noted it. Too much memory counts as a crash.
    Copy(fault == "it hangs" ? "hang" : "crash", note.outcome);
    note.isBreaking = true;
    fmt::print("FAILED case {}: {}. To repeat it: stress {} {} 1", failed, fault, kind_.name, failed);
    // Earlier cases in the same process may have caused the failure. If a stretch from 20 fails at
    // 23, the command repeats 4 cases from 20.
    if (slot.stretch.start < failed)
      fmt::print("; with those before it: stress {} {} {}", kind_.name, slot.stretch.start,
                 failed - slot.stretch.start + 1);
    fmt::print("\n");
    // If {20, 30} fails at 23, {24, 30} goes to the front. The failed case is not run again, so
    // the work shrinks with each failure.
    if (failed + 1 < slot.stretch.end) waiting_.push_front({failed + 1, slot.stretch.end});
    return true;
  }

  // As soon as they are known, so that a long run shows them early.
  void PrintBreaking(Stretch stretch) const {
    for (int number = stretch.start; number < stretch.end; ++number) {
      const CaseNote& note = notes_[number - first_];
      if (note.isBreaking)
        fmt::print("BREAKING case {} ({}): {}. To repeat it: stress {} {} 1\n", number, note.subject,
                   note.outcome, kind_.name, number);
    }
  }

  const TrialKind& kind_;
  int first_, end_;
  std::vector<Slot> slots_;
  Progress* progress_;
  CaseNote* notes_;
  std::deque<Stretch> waiting_;
  int failures_ = 0, cases_with_errors_ = 0;
};

// A table of the counts for each subject and outcome. Returns whether no case breaks the game.
bool PrintTally(int first, int end, const CaseNote* notes) {
  std::map<std::string, std::map<std::string, int>> counts;
  std::map<std::string, bool> outcomes;  // whether each is breaking
  int breaking = 0;
  for (int number = first; number < end; ++number) {
    const CaseNote& note = notes[number - first];
    // Trials that note no subject get no table.
    if (!*note.subject) continue;
    ++counts[note.subject][note.outcome];
    outcomes[note.outcome] = note.isBreaking;
    breaking += note.isBreaking;
  }
  if (counts.empty()) return true;
  std::vector<std::string> columns;
  // Harmless outcomes take the left columns and breaking ones the right, each group in the map's
  // alphabetical order.
  for (const bool isBreaking : {false, true}) {
    for (const auto& [outcome, itsBreaking] : outcomes)
      if (itsBreaking == isBreaking) columns.push_back(outcome);
  }
  fmt::print("\n| | tried | {} |\n|---|---|", fmt::join(columns, " | "));
  for (std::size_t column = 0; column < columns.size(); ++column) fmt::print("---|");
  fmt::print("\n");
  for (const auto& [subject, row] : counts) {
    int tried = 0;
    for (const auto& [outcome, count] : row) tried += count;
    fmt::print("| {} | {} |", subject, tried);
    for (const std::string& column : columns) {
      const auto found = row.find(column);
      fmt::print(" {} |", found == row.end() ? 0 : found->second);
    }
    fmt::print("\n");
  }
  return breaking == 0;
}

}  // namespace

void NoteSubject(std::string_view subject) {
  // The pointer is set in Work, so outside a running case the note is dropped.
  if (current_note) Copy(subject, current_note->subject);
}

void NoteOutcome(std::string_view outcome, bool breaking) {
  if (!current_note) return;
  Copy(outcome, current_note->outcome);
  current_note->isBreaking = breaking;
}

bool Supervise(const TrialKind& kind, int first, int end, int jobs) {
  if (end == first + 1) {
    Progress progress{first};
    CaseNote note;
    // The temporary folder lives until the end of this full expression, and so for as long as Work
    // runs.
    const bool isClean = Work(kind, TemporaryFolder().Path(), first, end, progress, &note) == EXIT_SUCCESS;
    if (*note.subject) fmt::print("{}: {}\n", note.subject, note.outcome);
    return isClean && !note.isBreaking;
  }
  Pool pool(kind, first, end, std::max(jobs, 1));
  const int failures = pool.Run();
  fmt::print("{}: {} cases, {} gave errors, {} failed\n", kind.name, end - first, pool.CasesWithErrors(),
             failures);
  const bool isUnbroken = PrintTally(first, end, pool.Notes());
  // A kind that expects errors also fails when not one case gave any.
  return failures == 0 && isUnbroken && (pool.CasesWithErrors() > 0 || !kind.expectsErrors);
}

}  // namespace stress
