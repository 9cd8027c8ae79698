// SIGKILL at a random moment of a game that the monkey plays.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/storage/preferences.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "game/core/archive/archive.h"
#include "tools/playtest/bot/bot.h"
#include "tools/stress/workbench.h"

namespace stress {
namespace {

// The victim's journal has a line for each write of the store as it begins, which is the record, and an
// empty one for each frame's end.
[[noreturn]] void PlayUntilKilled(const Options& options, std::FILE* journal) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::setvbuf(journal, nullptr, _IOLBF, 0);
  try {
    Session session(options);
    const auto noteSave = [journal] { fmt::print(journal, "{}\n", EncryptPrefs::GetString(kRecordKey)); };
    noteSave();
    engine::Preferences::Get().onWriting.Add(noteSave);
    session.runFrame = [journal](const auto& frame) {
      frame();
      fmt::print(journal, "\n");
    };
    for (;;) Perform(session, "soak 60");
  } catch (const std::exception& error) {
    fmt::print("the victim failed: {}\n", error.what());
  }
  _exit(EXIT_FAILURE);
}

class Journal {
 public:
  explicit Journal(int descriptor) : file_(fdopen(descriptor, "r")) {}
  Journal(const Journal&) = delete;
  ~Journal() { std::fclose(file_); }

  // False at the end.
  bool ReadLine() {
    std::string line;
    for (int c; (c = std::fgetc(file_)) != '\n'; line += static_cast<char>(c)) {
      if (c == EOF) return false;
    }
    if (line.empty()) {
      ++frames;
      permitted.erase(permitted.begin(), permitted.end() - 1);
    } else {
      ++saves;
      permitted.push_back(line);
    }
    return true;
  }

  int frames = 0, saves = 0;
  // The last record of the last whole frame (none before the first), and those saved since.
  std::vector<std::string> permitted{""};

 private:
  std::FILE* file_;
};

class KillTrial : public Trial {
 public:
  explicit KillTrial(std::string folder) : folder_(std::move(folder)) {}

  bool Run(RandomStream& random) override {
    Options options = SeasonedGame(random);
    options.saveFolder = folder_;
    const std::vector<std::string> permitted = PlayAndKill(options, random);

    options.preparations.clear();
    Session session(options);
    const std::string found = EncryptPrefs::GetString(kRecordKey);
    if (std::ranges::find(permitted, found) == permitted.end())
      throw Failure("the store holds " + found + " in place of " + permitted.back());
    Bot(session).GoHome();
    return false;
  }

 private:
  static constexpr int kMostFrames = 2000, kMostSaves = 8, kLongestDelayMicroseconds = 2000;

  static std::vector<std::string> PlayAndKill(const Options& options, RandomStream& random) {
    int ends[2];
    const pid_t victim = pipe(ends) == 0 ? fork() : -1;
    if (victim < 0) throw Failure("cannot start a process");
    if (victim == 0) PlayUntilKilled(options, fdopen(ends[1], "w"));
    close(ends[1]);

    // Few moments lie within a write, so half of the kills wait for a save.
    Journal journal(ends[0]);
    const bool waitsForSave = random.Range(0, 2) == 0;
    const int& count = waitsForSave ? journal.saves : journal.frames;
    const int wanted = random.Range(1, waitsForSave ? kMostSaves : kMostFrames);
    while (count < wanted && journal.ReadLine()) continue;
    usleep(random.Range(0, kLongestDelayMicroseconds));
    kill(victim, SIGKILL);

    int status = 0;
    waitpid(victim, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Failure("the game ended before the kill");
    while (journal.ReadLine()) continue;
    return journal.permitted;
  }

  std::string folder_;
};

}  // namespace

std::unique_ptr<Trial> MakeKillTrial(const std::string& folder) {
  return std::make_unique<KillTrial>(folder);
}

}  // namespace stress
