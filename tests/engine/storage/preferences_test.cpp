/*
 * Runs the preferences against a real folder and checks what is on disk after kills, full disks,
 * damaged files, odd file types, links and rival copies. The fixture's engine is one copy of the
 * game, and a separate PreferenceFile on the same folder plays another or reads the result. Which
 * of them reads or writes first decides who holds the folder, so the order of Restart, Read and
 * Write matters in these tests. Failures are staged with a file size limit, with forked children
 * that are killed, and with the variable that makes flock fail.
 */
#include "engine/storage/preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Gives an empty string for an empty file and also for one that cannot be opened.
std::string ReadFile(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path).rdbuf();
  return bytes.str();
}

// Lets no file grow past `bytes`, as a full disk does. A write that tries raises SIGXFSZ.
void LimitFiles(rlim_t bytes) {
  // Only the soft limit is lowered. The hard one stays unlimited, so that the same process can
  // lift the limit again later.
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// While it lives, every lock fails with `error`, as the file system of a network home without its lock
// service makes it (failing_locks.cpp).
class FailingLocks {
 public:
  // The variable is read at each flock, so this takes effect at once, also for an engine that is
  // already running.
  explicit FailingLocks(const char* error) { setenv(kVariable, error, 1); }
  // The destructor of a copy would unset the variable while the first object still lives.
  FailingLocks(const FailingLocks&) = delete;
  ~FailingLocks() { unsetenv(kVariable); }

 private:
  static constexpr const char* kVariable = "FAILING_LOCKS";
};

class PreferencesTest : public EngineTest {
 protected:
  // The save folder does not exist at first, nor do two of the folders above it. The restart makes
  // the engine use the new setting.
  PreferencesTest() {
    settings.saveFolder = folder + "/not/there/yet";
    Restart();
  }

  // Reads through a new PreferenceFile, so the answer comes from the disk and not from what the
  // running engine remembers.
  PreferenceEntries OnDisk() const { return PreferenceFile(settings.saveFolder).Read(); }
  std::string FilePath() const { return settings.saveFolder + "/preferences"; }

  // Runs `work` in a copy of this process, which ends only by a signal.
  static pid_t Fork(const std::function<void()>& work) {
    // Returns the child's id in the parent. In the child, work that comes to an end leads to
    // _exit, which skips destructors and exit handlers that belong to the parent; WasKilled then
    // gives false.
    const pid_t child = fork();
    if (child != 0) return child;
    work();
    _exit(1);
  }
  // Waits until the child has ended, so nothing of it is still writing afterwards. Only SIGKILL
  // counts: a crash or a normal exit gives false.
  static bool WasKilled(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
};

TEST_F(PreferencesTest, AChangeIsOnDiskByTheEndOfItsFrameOrAtOnceWhenTheFocusGoes) {
  // The length of 26 is passed because the text holds a zero byte. Tab, line break, backslash and
  // the word checksum are there to be confused with the file's own syntax, as key and as value.
  const std::string awkward("tab\t line\n \\n checksum \0\xff\\", 26);
  Preferences::Get().SetString(awkward, awkward);
  Preferences::Get().SetString("empty", "");
  Preferences::Get().SetInt("number", -12);
  Step();
  EXPECT_EQ(OnDisk(), (PreferenceEntries{{awkward, awkward}, {"empty", ""}, {"number", "-12"}}));

  Preferences::Get().DeleteKey(awkward);
  // The handler makes its change while the focus is going, and no Step follows, so the save has to
  // come after the handlers have run.
  Engine::Get().onFocusChanged.Add([](bool) { Preferences::Get().SetInt("number", 7); });
  Engine::Get().SetFocus(false);
  EXPECT_EQ(OnDisk(), (PreferenceEntries{{"empty", ""}, {"number", "7"}}));

  Restart();
  EXPECT_EQ(Preferences::Get().GetInt("number"), 7);
  // An empty value is still an entry, so the fallback is not used.
  EXPECT_EQ(Preferences::Get().GetString("empty", "fallback"), "");
  // No Step comes between the deletion and the restart, so the shutdown itself has to save it.
  Preferences::Get().DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::Get().HasKey("number"));
}

TEST_F(PreferencesTest, AKillHalfWayThroughAWriteLeavesTheOldEntries) {
  Preferences::Get().SetString("record", "old");
  Step();
  // The value alone takes 1000 bytes and its key and the rest of the file come on top, so even
  // 1020 bytes cut the write short.
  for (const rlim_t bytesWritten : {0, 1, 500, 1020}) {
    const pid_t child = Fork([&] {
      // Turns the first write past the limit into a kill at that very moment, with the signal that
      // WasKilled looks for.
      std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
      LimitFiles(bytesWritten);
      Preferences::Get().SetString("record", std::string(1000, 'n'));
      Preferences::Get().Save();
    });
    ASSERT_TRUE(WasKilled(child));
    // The parent never changed its own entries; what is read here is what the child left on disk.
    EXPECT_EQ(OnDisk()["record"], "old");
  }
  Preferences::Get().SetString("record", "new");
  Step();
  EXPECT_EQ(OnDisk()["record"], "new");
}

TEST_F(PreferencesTest, KillsAtAnyMomentOfTwoRivalWritersLeaveOneWholeState) {
  // Both entries get the same long text, so a file mixed from two saves shows as a difference.
  // Length and letter change with the round: round 8 gives 100001 times the letter i.
  const auto save = [](int round) {
    Preferences::Get().SetString("first", std::string(100'000 + round % 7, 'a' + round % 26));
    Preferences::Get().SetString("second", Preferences::Get().GetString("first"));
    Preferences::Get().Save();
  };
  const auto saveForEver = [&] {
    // Starts from the process id, so that the two children write different texts. It never
    // returns, so the children end only by the kill.
    for (int round = getpid();; ++round) save(round);
  };
  // Puts a whole state on disk before the first children start, since a child may be killed before
  // it has written anything.
  save(0);
  for (int attempt = 0; attempt < 40; ++attempt) {
    const pid_t children[] = {Fork(saveForEver), Fork(saveForEver)};
    // The delay grows from 0 to 15.6 milliseconds over the 40 attempts, which moves the kill
    // through different moments of a save.
    usleep(attempt * 400);
    for (const pid_t child : children) kill(child, SIGKILL);
    // Both children must be gone before the file is read, or one could still change it.
    for (const pid_t child : children) ASSERT_TRUE(WasKilled(child));
    PreferenceEntries entries = OnDisk();
    // Two missing entries would be equal too, so the first must also not be empty.
    ASSERT_TRUE(!entries["first"].empty() && entries["first"] == entries["second"]);
  }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndIsTriedAgain) {
  Preferences::Get().SetString("record", "old");
  Step();

  // With the signal ignored, a write past the limit fails with an error instead of ending the
  // test.
  std::signal(SIGXFSZ, SIG_IGN);
  LimitFiles(100);
  Preferences::Get().SetString("record", std::string(1000, 'n'));
  Step();
  // Takes the report away before the wait, so that the later check sees only a second one.
  const bool wasReported = TakeError("could not be saved");
  EXPECT_TRUE(Preferences::Get().IsFailing());
  // The limit still holds during this wait, so further tries fail as well and must do so without a
  // new report.
  Wait(10);
  LimitFiles(RLIM_INFINITY);
  EXPECT_TRUE(wasReported);
  EXPECT_FALSE(TakeError("could not be saved")) << "once is enough";
  EXPECT_EQ(OnDisk()["record"], "old");

  // Nothing is changed or saved by hand here: the retry alone has to bring the pending value to
  // disk.
  Wait(3);
  EXPECT_EQ(OnDisk()["record"].size(), 1000u);
  EXPECT_FALSE(Preferences::Get().IsFailing());
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeIsReportedAndTriedAgain) {
  // The save folder is not/there/yet, so a plain file with the name of its first part keeps it
  // from being made.
  std::ofstream(folder + "/not") << "a file in the way";
  Restart();
  Preferences::Get().SetInt("level", 3);
  EXPECT_FALSE(Preferences::Get().Save());
  EXPECT_TRUE(TakeError("could not be saved"));

  // With the obstacle gone, the retry makes the folders and writes the change that is still
  // pending.
  std::filesystem::remove(folder + "/not");
  Wait(3);
  EXPECT_EQ(OnDisk()["level"], "3");
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideAndKept) {
  Preferences::Get().SetInt("level", 41);
  Step();
  const std::string whole = ReadFile(FilePath());
  std::string flipped = whole;
  // Changes one byte and keeps the length, so the damage shows only in the content.
  flipped[whole.find("41")] = '9';
  // In this order: an empty file, one cut short by five bytes, one with a changed byte, and a
  // whole save with bytes after its end.
  const std::string damaged[] = {"", whole.substr(0, whole.size() - 5), flipped, whole + "junk"};

  for (const std::string& bytes : damaged) {
    // Opening the stream empties the file first, so it holds exactly these bytes when the engine
    // starts again.
    std::ofstream(FilePath()) << bytes;
    Restart();
    EXPECT_TRUE(TakeError("damaged"));
    EXPECT_FALSE(Preferences::Get().HasKey("level"));
    // A new save must work after the damaged one was moved away, and it is what the next round
    // damages.
    Preferences::Get().SetInt("level", 1);
    Step();
    EXPECT_EQ(OnDisk()["level"], "1");
  }
  // The numbers start at 1 and go up with each damaged file, so damaged[2] is kept under
  // .damaged-3 and no earlier one is overwritten.
  for (std::size_t i = 0; i < std::size(damaged); ++i) {
    EXPECT_EQ(ReadFile(FilePath() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
  }
}

TEST_F(PreferencesTest, WhatIsNoSaveIsSetAsideAndTheStartGoesOn) {
  namespace fs = std::filesystem;
  // Each puts something under the file's name that once hung the start, ended it, or was read for ever.
  const std::pair<const char*, std::function<void(const std::string&)>> oddities[] = {
      {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link to an endless device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
      {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
      {"a file too large to be a save",
       [](const std::string& path) {
         // The file is stretched to one byte over the limit. Growing it this way fills it with
         // zeros without writing them one by one.
         std::ofstream(path) << "x";
         fs::resize_file(path, PreferenceFile::kMaxBytes + 1);
       }},
  };
  Step();
  for (const auto& [oddity, make] : oddities) {
    SCOPED_TRACE(oddity);
    // Clears what the last round set aside, so that the number is 1 again each time.
    fs::remove_all(settings.saveFolder);
    fs::create_directories(settings.saveFolder);
    make(FilePath());
    Restart();
    EXPECT_TRUE(TakeError("set aside"));
    EXPECT_TRUE(Preferences::Get().FoundNoSave());
    // symlink_status looks at the entry itself. For the link it is the link that must be kept, not
    // the device behind it.
    EXPECT_TRUE(fs::exists(fs::symlink_status(FilePath() + ".damaged-1")));
    Preferences::Get().SetInt("level", 2);
    Step();
    EXPECT_EQ(OnDisk()["level"], "2");
    // The save written just before is found now, so the flag must not outlast the start that set
    // it.
    Restart();
    EXPECT_FALSE(Preferences::Get().FoundNoSave());
  }
}

TEST_F(PreferencesTest, AStaleDraftOfAnyKindIsReplacedAndNoLinkIsFollowed) {
  namespace fs = std::filesystem;
  // The draft has the save's name with .new after it. The victim is a file outside the save folder
  // that must not be written through a link.
  const std::string victim = folder + "/victim", draft = FilePath() + ".new";
  std::ofstream(victim) << "not ours";
  const std::pair<const char*, std::function<void()>> drafts[] = {
      {"a file", [&] { std::ofstream(draft) << "half a save"; }},
      {"a folder", [&] { fs::create_directories(draft + "/inside"); }},
      {"a link", [&] { fs::create_symlink(victim, draft); }},
      {"a dangling link", [&] { fs::create_symlink(folder + "/nowhere", draft); }},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }},
  };
  int level = 0;
  for (const auto& [kind, make] : drafts) {
    SCOPED_TRACE(kind);
    // The folder is missing in the first round and already there in the later ones, where this
    // does nothing.
    fs::create_directories(settings.saveFolder);
    make();
    // A new number each round shows that this round's save got through, and not an older one.
    Preferences::Get().SetInt("level", ++level);
    Step();
    EXPECT_EQ(OnDisk()["level"], std::to_string(level));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(FilePath())));
    // Asks about the entry itself, because a check that follows links would call a dangling link
    // missing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
  }
  EXPECT_EQ(ReadFile(victim), "not ours");
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(fs::exists(folder + "/nowhere"));
}

// A save kept in a synced folder is a link there. It is read and written through the link, which stays, with
// its lock and draft beside the file that it names; a copy on that file's own folder shares the hold.
TEST_F(PreferencesTest, ASaveThatIsALinkIsWrittenThroughIt) {
  namespace fs = std::filesystem;
  // A relative link is resolved from the folder that it lies in, so three steps up from
  // not/there/yet lead to the folder that holds synced.
  const std::string synced = folder + "/synced", named = synced + "/preferences";
  const std::pair<const char*, std::function<void()>> links[] = {
      {"a link to the file", [&] { fs::create_symlink(named, FilePath()); }},
      {"a relative link", [&] { fs::create_symlink("../../../synced/preferences", FilePath()); }},
      {"a link to a link",
       [&] {
         fs::create_symlink(named, folder + "/between");
         fs::create_symlink(folder + "/between", FilePath());
       }},
  };
  for (const auto& [kind, make] : links) {
    SCOPED_TRACE(kind);
    for (const std::string& made : {settings.saveFolder, synced}) fs::remove_all(made);
    fs::remove(folder + "/between");
    fs::create_directories(settings.saveFolder);
    // This object lasts for one statement only, so its hold is gone before the engine starts.
    PreferenceFile(synced).Write({{"level", "4"}});
    make();
    Restart();
    EXPECT_EQ(Preferences::Get().GetInt("level"), 4);
    // Opened on the folder of the real file, it must still meet the engine's hold. That works only
    // if both use the same lock.
    PreferenceFile direct(synced);
    EXPECT_EQ(direct.Read()["level"], "4");
    EXPECT_TRUE(direct.IsHeldElsewhere());
    Preferences::Get().SetInt("level", 5);
    Step();
    EXPECT_TRUE(fs::is_symlink(FilePath()));
    EXPECT_EQ(PreferenceFile(synced).Read()["level"], "5");
    EXPECT_TRUE(fs::is_regular_file(named + ".lock"));
    // Neither a lock beside the link nor a draft beside the file may be left.
    EXPECT_FALSE(fs::exists(fs::symlink_status(FilePath() + ".lock")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(named + ".new")));
  }
}

// A link that names no file yet is followed to make it, once its folder is there; a damaged file that it
// names is set aside beside it; a loop is no save, and is set aside itself.
TEST_F(PreferencesTest, ADanglingLinkIsFollowedADamagedOneKeptBesideItsFileAndALoopSetAside) {
  namespace fs = std::filesystem;
  const std::string synced = folder + "/synced", named = synced + "/preferences";
  fs::create_directories(settings.saveFolder);
  fs::create_symlink(named, FilePath());
  Restart();
  Preferences::Get().SetInt("level", 2);
  // The folder that the link points into is missing. The save must fail and not make that folder.
  EXPECT_FALSE(Preferences::Get().Save());
  EXPECT_TRUE(TakeError("could not be saved"));
  EXPECT_FALSE(fs::exists(synced));
  fs::create_directories(synced);
  // The entry set before the failure is still pending and is written by the retry, through the
  // link.
  Wait(3);
  EXPECT_TRUE(fs::is_symlink(FilePath()));
  EXPECT_EQ(PreferenceFile(synced).Read()["level"], "2");

  // Bytes added at the end make the save damaged; its full content is noted to compare with the
  // copy that is kept.
  std::ofstream(named, std::ios::app) << "junk";
  const std::string damaged = ReadFile(named);
  Restart();
  EXPECT_TRUE(TakeError("damaged"));
  EXPECT_EQ(ReadFile(named + ".damaged-1"), damaged);
  Preferences::Get().SetInt("level", 3);
  Step();
  EXPECT_TRUE(fs::is_symlink(FilePath()));
  EXPECT_EQ(PreferenceFile(synced).Read()["level"], "3");

  // Removes the link and not the file it names, which still holds level 3 at the end.
  fs::remove(FilePath());
  // A link to itself can never be resolved to a file.
  fs::create_symlink(FilePath(), FilePath());
  Restart();
  EXPECT_TRUE(TakeError("set aside"));
  EXPECT_TRUE(fs::is_symlink(FilePath() + ".damaged-1"));
  Preferences::Get().SetInt("level", 1);
  Step();
  // The new save takes the place of the loop as a plain file, so it no longer reaches the synced
  // folder.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(FilePath())));
  EXPECT_EQ(OnDisk()["level"], "1");
  EXPECT_EQ(PreferenceFile(synced).Read()["level"], "3");
}

// Each of these once turned the hold off without a word, so that two copies both wrote and the last won.
TEST_F(PreferencesTest, ALockThatIsNoRegularFileIsReplacedAndNoLinkIsFollowed) {
  namespace fs = std::filesystem;
  const std::string victim = folder + "/victim", lock = FilePath() + ".lock";
  std::ofstream(victim) << "not ours";
  const std::pair<const char*, std::function<void()>> locks[] = {
      {"a link to a file", [&] { fs::create_symlink(victim, lock); }},
      {"a link to a device", [&] { fs::create_symlink("/dev/null", lock); }},
      {"a dangling link", [&] { fs::create_symlink(folder + "/nowhere", lock); }},
      {"a folder", [&] { fs::create_directories(lock + "/inside"); }},
      {"a named pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
  };
  int level = 0;
  for (const auto& [kind, make] : locks) {
    SCOPED_TRACE(kind);
    fs::remove_all(settings.saveFolder);
    PreferenceFile(settings.saveFolder).Write({{"level", "1"}});
    // The write above left a lock file, which must go before something else can take its name.
    fs::remove(lock);
    make();
    Restart();
    // The restart alone has to put a regular file in place of the odd lock, before the engine has
    // written anything.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
    PreferenceFile second(settings.saveFolder);
    EXPECT_EQ(second.Read()["level"], "1");
    // Shows that the new lock really works: a second copy can read but sees the hold, and its
    // write throws.
    EXPECT_TRUE(second.IsHeldElsewhere());
    EXPECT_THROW(second.Write({{"level", "9"}}), std::system_error);
    Preferences::Get().SetInt("level", ++level);
    Step();
    EXPECT_EQ(OnDisk()["level"], std::to_string(level));
  }
  EXPECT_EQ(ReadFile(victim), "not ours");
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder + "/nowhere")));
  // The device must still be one: neither removed nor replaced through the link.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The test's engine plays the copy that started second.
TEST_F(PreferencesTest, ASecondCopyOnTheFolderReadsItButNeverWritesIt) {
  // The engine still runs on the old folder until the restart, which gives the other copy time to
  // take the hold first.
  settings.saveFolder = folder + "/shared";
  // Kept in an optional so that reset can end the first copy, and with it the hold, in the middle
  // of the test.
  std::optional<PreferenceFile> first(settings.saveFolder);
  first->Read();
  first->Write({{"level", "5"}});
  const std::string before = ReadFile(FilePath());
  Restart();
  EXPECT_TRUE(WasLogged("Another copy of the game is using the save folder"));
  EXPECT_TRUE(Preferences::Get().IsHeldElsewhere());
  EXPECT_EQ(Preferences::Get().GetInt("level"), 5);

  Preferences::Get().SetInt("level", 1);
  EXPECT_FALSE(Preferences::Get().Save());
  Wait(3);
  // A save refused because of the other copy must not count as a failing disk.
  EXPECT_FALSE(Preferences::Get().IsFailing()) << "it is not the disk";
  // Not even once the first has gone, which may have saved more than the second has read.
  first.reset();
  Wait(3);
  EXPECT_FALSE(Preferences::Get().Save());
  // The shutdown must not write the refused change either.
  Restart();
  EXPECT_EQ(ReadFile(FilePath()), before);

  // This start read the folder after the first copy had gone, so it may hold and write it.
  EXPECT_FALSE(Preferences::Get().IsHeldElsewhere());
  Preferences::Get().SetInt("level", 6);
  Step();
  EXPECT_EQ(OnDisk()["level"], "6");
}

TEST_F(PreferencesTest, OfTwoCopiesOnANewFolderTheFirstToWriteHoldsIt) {
  // The engine has already started on the missing folder, where neither copy could find a save.
  // The first write decides who holds it.
  PreferenceFile other(settings.saveFolder);
  other.Read();
  other.Write({{"level", "2"}});
  Preferences::Get().SetInt("level", 1);
  EXPECT_FALSE(Preferences::Get().Save());
  Wait(3);
  EXPECT_TRUE(Preferences::Get().IsHeldElsewhere());
  EXPECT_FALSE(Preferences::Get().IsFailing());
  EXPECT_EQ(OnDisk()["level"], "2");
}

// A lock taken from the copy that holds it, as by a cleaner or a link put in its place, lets a second copy
// hold the folder too. Of the two, the one that would write over a save that it has not read writes nothing.
TEST_F(PreferencesTest, ACopyWhoseLockWasTakenWritesNothingOverTheOthersSave) {
  namespace fs = std::filesystem;
  // A flock belongs to the opened file and not to its name, so a new file under that name can be
  // locked a second time.
  const std::string lock = FilePath() + ".lock";
  const std::pair<const char*, std::function<void()>> takings[] = {
      {"removed", [&] { fs::remove(lock); }},
      {"replaced by a link",
       [&] {
         fs::remove(lock);
         fs::create_symlink("/dev/null", lock);
       }},
  };
  for (const auto& [kind, take] : takings) {
    SCOPED_TRACE(kind);
    fs::remove_all(settings.saveFolder);
    PreferenceFile first(settings.saveFolder);
    first.Read();
    first.Write({{"level", "1"}});
    take();
    {
      PreferenceFile second(settings.saveFolder);
      EXPECT_EQ(second.Read()["level"], "1");
      // The rest means something only if the second copy did get the hold.
      ASSERT_FALSE(second.IsHeldElsewhere());
      second.Write({{"level", "3"}});
      // It has gone, and the first must not undo what it saved.
    }
    // The first copy has read and written level 1 only. Since the file holds level 3 by now, its
    // write must throw and leave that in place.
    EXPECT_THROW(first.Write({{"level", "2"}}), std::system_error);
    EXPECT_TRUE(first.IsHeldElsewhere());
    EXPECT_EQ(OnDisk()["level"], "3");
  }
  EXPECT_TRUE(WasLogged("Another copy of the game has saved to the folder"));
}

// Nor do two copies that both found the folder new, once the first to write has gone.
TEST_F(PreferencesTest, OfTwoCopiesOnANewFolderTheLaterNeverWritesOverTheEarlier) {
  // It reads before the other copy has written, so what it knows is a folder without a save.
  PreferenceFile other(settings.saveFolder);
  other.Read();
  std::optional<PreferenceFile> first(settings.saveFolder);
  first->Read();
  first->Write({{"level", "4"}});
  // With the hold released, the refusal below cannot come from the lock; it has to come from the
  // save that has appeared.
  first.reset();
  EXPECT_THROW(other.Write({{"level", "1"}}), std::system_error);
  EXPECT_EQ(OnDisk()["level"], "4");
  EXPECT_TRUE(WasLogged("Another copy of the game has saved to the folder"));
}

// Where the file system has no locks at all, the save is written all the same, and so guarded as it can be:
// not over what another copy wrote, and not over a damaged file, which is set aside first.
TEST_F(PreferencesTest, WithoutLocksItSavesSetsADamagedFileAsideAndWritesNothingOverAnotherCopysSave) {
  for (const char* error : {"ENOLCK", "EOPNOTSUPP", "ENOSYS"}) {
    SCOPED_TRACE(error);
    std::filesystem::remove_all(settings.saveFolder);
    // Lives until the end of the round, so locks fail for the restarts and for the other copy
    // alike.
    const FailingLocks locks(error);
    Restart();
    Preferences::Get().SetInt("level", 2);
    Step();
    EXPECT_EQ(OnDisk()["level"], "2");
    EXPECT_TRUE(Preferences::Get().HasNoLocks());
    // Missing locks are a state of their own, counted neither as a failing disk nor as a refused
    // lock.
    EXPECT_FALSE(Preferences::Get().IsFailing() || Preferences::Get().IsLockRefused());
    EXPECT_TRUE(WasLogged("saves without the hold"));

    std::ofstream(FilePath(), std::ios::app) << "junk";
    Restart();
    EXPECT_TRUE(TakeError("damaged"));
    EXPECT_TRUE(std::filesystem::exists(FilePath() + ".damaged-1"));
    Preferences::Get().SetInt("level", 3);
    Step();
    EXPECT_EQ(OnDisk()["level"], "3");

    // The other copy reads the newest save first, so it may write. The engine has not read that
    // level 9 and has to give way.
    PreferenceFile other(settings.saveFolder);
    other.Read();
    other.Write({{"level", "9"}});
    Preferences::Get().SetInt("level", 4);
    EXPECT_FALSE(Preferences::Get().Save());
    EXPECT_TRUE(Preferences::Get().IsHeldElsewhere());
    EXPECT_EQ(OnDisk()["level"], "9");
  }
}

// A lock that another copy holds is refused so too; then nothing changes.
TEST_F(PreferencesTest, ALockHeldElsewhereStillKeepsThisCopyFromWriting) {
  Preferences::Get().SetInt("level", 5);
  Step();
  const std::string before = ReadFile(FilePath());
  // This is the error that flock gives when asked not to wait for a lock that is taken, so it must
  // not be mistaken for missing locks.
  const FailingLocks locks("EWOULDBLOCK");
  Restart();
  EXPECT_TRUE(Preferences::Get().IsHeldElsewhere());
  EXPECT_FALSE(Preferences::Get().HasNoLocks());
  Preferences::Get().SetInt("level", 1);
  EXPECT_FALSE(Preferences::Get().Save());
  EXPECT_EQ(ReadFile(FilePath()), before);
}

TEST_F(PreferencesTest, ASecondCopyLeavesADamagedFileWhereItIs) {
  settings.saveFolder = folder + "/shared";
  PreferenceFile first(settings.saveFolder);
  // The write takes the hold, and the file is then damaged behind its back.
  first.Write({});
  std::ofstream(FilePath()) << "damaged";
  Restart();
  EXPECT_TRUE(TakeError("damaged"));
  EXPECT_TRUE(Preferences::Get().FoundNoSave());
  // A chance for the engine to save or to move the file; as it does not hold the folder, it must
  // do neither.
  Step();
  EXPECT_EQ(ReadFile(FilePath()), "damaged");
  EXPECT_FALSE(std::filesystem::exists(FilePath() + ".damaged-1"));
}

}  // namespace
}  // namespace engine
