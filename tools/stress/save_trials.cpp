// Damaged store files and save records.

#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/storage/cipher.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "game/core/archive/archive.h"
#include "tools/content_check/content_check.h"
#include "tools/playtest/bot/bot.h"
#include "tools/stress/mutator.h"
#include "tools/stress/workbench.h"

namespace stress {
namespace {

// With every member, as the game writes it. Needs the tables.
std::string WholeRecord() {
  EncryptPrefs::SetString(kRecordKey, kSeasonedRecord);
  Archive record;
  record.Load();
  return ToJson(record);
}

// Whatever was stored, the game must get a record that it can save and load again.
void LoadAndSave() {
  Archive first, second;
  first.Load();
  first.Save();
  second.Load();
  if (ToJson(first) != ToJson(second)) throw Failure(ToJson(first) + " came back as " + ToJson(second));
}

class StoreFileTrial : public Trial {
 public:
  explicit StoreFileTrial(const std::string& folder) : folder_(folder + "/save") {
    {
      const Engine engine({.contentFolders = {ShippedContentFolder()}, .saveFolder = folder_});
      LoadTables();
      EncryptPrefs::SetString(kRecordKey, WholeRecord());
      Preferences::Get().SetString("odd\tname", "back\\slash and\nline break");
    }
    sound_file_ = ReadFile(Path());
  }

  bool Run(RandomStream& random) override {
    // Half get a checksum that fits, or the reader would never look further.
    const bool isSealed = random.Range(0, 2) == 0;
    std::string bytes =
        Mutate(sound_file_.substr(0, isSealed ? sound_file_.rfind(kSeal) : bytes.npos), random);
    if (isSealed) bytes += kSeal + Md5Hex(bytes) + '\n';
    std::filesystem::remove_all(folder_);
    WriteFile(Path(), bytes);

    const Preferences store(folder_);
    const bool isRefused = errors_.TakeSprung();
    if (!isSealed && isRefused != (bytes != sound_file_)) throw Failure("the damage was misjudged");
    if (isRefused && ReadFile(Path() + ".damaged-1") != bytes) throw Failure("the damaged file was not kept");
    LoadAndSave();
    return errors_.TakeSprung() || isRefused;
  }

 private:
  static inline const std::string kSeal = "checksum ";

  std::string Path() const { return folder_ + "/preferences"; }

  ErrorTrap errors_;
  std::string folder_, sound_file_;
};

class RecordTrial : public Trial {
 public:
  RecordTrial() {
    LoadTables();
    sound_record_ = WholeRecord();
  }

  bool Run(RandomStream& random) override {
    EncryptPrefs::DeleteAll();
    EncryptPrefs::SetString(kRecordKey, Mutate(sound_record_, random));
    LoadAndSave();
    return errors_.TakeSprung();
  }

 private:
  ErrorTrap errors_;
  Engine engine_{{.contentFolders = {ShippedContentFolder()}}};
  std::string sound_record_;
};

// The whole game on a mutated record. It may complain while it starts, and must then play as ever.
class RecordGameTrial : public Trial {
 public:
  bool Run(RandomStream& random) override {
    Session session(SeasonedGame(random));
    const std::string record = MutateButKeepReadable(EncryptPrefs::GetString(kRecordKey), random);
    fmt::print("starting from {}\n", record);
    EncryptPrefs::SetString(kRecordKey, record);
    bool hasComplained = false;
    {
      ErrorTrap errors;
      session.Until([](Session&) { return Verdict{Bot::IsAtHome(), "the home screen does not show"}; });
      hasComplained = errors.TakeSprung();
    }
    Perform(session, "monkey 15");
    Bot(session).FightFor(kFightSeconds);
    return hasComplained;
  }

 private:
  static constexpr float kFightSeconds = 5;
  static constexpr int kRounds = 40;

  // An unreadable record only makes a first run, so each start is spent on many readable slips at once.
  static std::string MutateButKeepReadable(std::string record, RandomStream& random) {
    for (int round = 0; round < kRounds; ++round) {
      try {
        const std::string next = Mutate(record, random);
        Archive trial;
        FromJsonOverwrite(next, trial);
        record = next;
      } catch (const std::exception&) {
        continue;
      }
    }
    return record;
  }
};

}  // namespace

std::unique_ptr<Trial> MakeStoreFileTrial(const std::string& folder) {
  return std::make_unique<StoreFileTrial>(folder);
}
std::unique_ptr<Trial> MakeRecordTrial(const std::string&) { return std::make_unique<RecordTrial>(); }
std::unique_ptr<Trial> MakeRecordGameTrial(const std::string&) { return std::make_unique<RecordGameTrial>(); }

}  // namespace stress
