/*
 * Tests encrypted preferences and the records stored in them, from the bytes of an entry up to a
 * restart of the engine. An entry is filed under the MD5 of its name and holds encrypted text,
 * which the openssl command checks independently. A Record is loaded, changed and saved, and
 * reaches the disk when a frame ends; its hooks string tells whether Load found usable data. Data
 * that cannot be read must be set aside and reported, not lost.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/host/build_settings.h"
#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"
#include "framework/core/storage/archive_base.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "framework/core/storage/encrypt_util.h"
#include "framework/core/util/utils.h"
#include "tests/support/engine_test.h"

namespace vantrobe {
namespace {

// An aggregate, so std::make_shared<Gun>(3, 0.04f) fills the fields by position and their order
// matters.
struct Gun {
  int id = 0;
  float heat = 0;
  FIELDS(id, heat)
};

// The stored key is the second constructor argument, a dot and the first: "player.record". The
// fields listed in FIELDS make up the JSON in that order; hooks is left out, so comparing JSON
// ignores it.
class Record : public ArchiveOf<Record> {
 public:
  Record() : ArchiveOf("record", "player") {}

  int level = 1;
  int64_t stamp = 0;
  bool isOn = true;
  std::string name;
  std::shared_ptr<Gun> active;
  std::vector<std::shared_ptr<Gun>> guns;
  FIELDS(level, stamp, isOn, name, active, guns)

  std::string hooks;

 private:
  void OnFirstInit() override { hooks += "first"; }
  void OnLoad() override { hooks += "load"; }
};

constexpr std::string_view kKey = "player.record";

class ArchiveTest : public EngineTest {
 protected:
  // Pipes `input` through the openssl command.
  std::string Openssl(const std::string& arguments, std::string_view input) const {
    // Going through a file keeps the shell from interpreting the bytes, which may be anything.
    WriteContent("input", input);
    const std::string command = "openssl " + arguments + " < " + settings.contentFolders.front() + "/input";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // c is an int so that a byte of 0xFF is not mistaken for EOF.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0);
    return output;
  }
};

TEST_F(ArchiveTest, TheStoredFormAgreesWithTheOpensslCommand) {
  // Padding is turned off because the text is filled with zero bytes instead, and -a -A keeps the
  // Base64 on one line.
  const std::string cipher = "enc -aes-128-cbc -nopad -a -A -K " +
                             Utils::BytesToString(Base64Decode(kBuildSettings.preferenceKey)) + " -iv " +
                             Utils::BytesToString(Base64Decode(kBuildSettings.preferenceIv));
  const std::string entry = Openssl("md5 -r", "tolvane_archive").substr(0, 32);
  for (const std::string text : {"exactly 16 bytes", "seventeen bytes..", "金币"}) {
    std::string filled = text;
    // Rounds up to whole AES blocks: 16 bytes stay 16, 17 become 32, and the 6 bytes of "金币"
    // become 16.
    filled.resize((text.size() + 15) / 16 * 16, '\0');

    EncryptPrefs::SetString("tolvane_archive", text);
    EXPECT_EQ(Openssl(cipher + " -d", Preferences::Get().GetString(entry)), filled);

    // Deleting the entry first means that the text read back can come only from what openssl
    // encrypted.
    EncryptPrefs::DeleteKey("tolvane_archive");
    Preferences::Get().SetString(entry, Openssl(cipher, filled));
    EXPECT_EQ(EncryptPrefs::GetString("tolvane_archive"), text);
  }
}

TEST_F(ArchiveTest, NumbersFallBackToTheDefaultOnlyWhenAbsent) {
  EXPECT_EQ(EncryptPrefs::GetInt("n", -4), -4);
  EncryptPrefs::SetFloat("n", 0.04f);
  EXPECT_EQ(EncryptPrefs::GetFloat("n", 9), 0.04f);
  // The key exists, so the default is not used and 0.04 is cut to 0.
  EXPECT_EQ(EncryptPrefs::GetInt("n", -4), 0);

  EncryptPrefs::Save("gun", Gun{7, 0.5f});
  EXPECT_EQ(EncryptPrefs::GetInt("gun.id"), 7);
  EXPECT_EQ(EncryptPrefs::GetValue<Gun>("gun").heat, 0.5f);
  // Eight Base64 characters hold at most six bytes, fewer than the 16 of an AES-128 key, so
  // encryption throws.
  EXPECT_ANY_THROW(EncryptUtil::Encrypt("text", "c2hvcnQ=", kBuildSettings.preferenceIv));
}

TEST_F(ArchiveTest, ARecordSurvivesARestartExactly) {
  Record saved;
  saved.Load();
  EXPECT_EQ(saved.hooks, "first");
  // Loading a record that does not exist must not create one.
  EXPECT_FALSE(EncryptPrefs::HasKey(kKey));
  // A double cannot hold this number exactly, so a detour through floating point would show in the
  // JSON.
  saved.stamp = std::numeric_limits<int64_t>::min() + 1;
  saved.isOn = false;
  saved.name = "\"中\":\n";
  // JSON has no NaN, so that heat is stored as 0, while 0.04f is written as 0.04 without stray
  // digits.
  saved.guns = {std::make_shared<Gun>(3, 0.04f), std::make_shared<Gun>(4, std::nanf(""))};
  saved.Save();
  const std::string json = R"({"level":1,"stamp":-9223372036854775807,"isOn":false,"name":"\"中\":\n",)"
                           R"("active":null,"guns":[{"id":3,"heat":0.04},{"id":4,"heat":0}]})";
  EXPECT_EQ(EncryptPrefs::GetString(kKey), json);

  Step();
  EXPECT_TRUE(WasLogged("save archive finish! use: "));
  // Without a restart, loaded could be served from memory and would prove nothing about the disk.
  Restart();
  Record loaded;
  loaded.Load();
  EXPECT_EQ(loaded.hooks, "load");
  EXPECT_EQ(ToJson(loaded), json);
}

// The store writes at the end of the frame, or later while the disk refuses it, or never in a second copy.
TEST_F(ArchiveTest, TheSaveIsReportedOnlyOnceItIsOnDisk) {
  constexpr std::string_view kLine = "save archive finish! use: ";
  const auto SaveLines = [&] {
    return std::ranges::count_if(logLines, [&](const std::string& line) { return line.starts_with(kLine); });
  };
  // A plain file stands where the folder should be, so writing fails until it is removed below.
  std::ofstream(settings.saveFolder) << "a file in the way of the folder";
  Restart();
  Record record;
  record.Load();
  record.Save();
  Step();
  EXPECT_TRUE(TakeError("could not be saved"));
  EXPECT_FALSE(WasLogged(kLine));
  // This save comes while the earlier one is still waiting. Once the way is free, the two are
  // reported by a single line.
  record.level = 2;
  record.Save();
  std::filesystem::remove(settings.saveFolder);
  Wait(3);
  EXPECT_EQ(SaveLines(), 1);

  settings.saveFolder = folder + "/held";
  // first already holds the folder when the engine restarts, so the restarted store is the second
  // copy and the count of lines stays at 1.
  engine::PreferenceFile first(settings.saveFolder);
  first.Write({});
  Restart();
  record.level = 3;
  record.Save();
  Wait(3);
  EXPECT_EQ(SaveLines(), 1);
}

TEST_F(ArchiveTest, ARecordOfAnotherBuildChangesOnlyTheFieldsItNames) {
  // The unknown "later" is skipped, the gun without a heat gets 0, and fields that are not named
  // keep their initial values, such as level 1.
  EncryptPrefs::SetString(kKey, R"({"later":[1],"active":{"id":8},"stamp":5})");
  Record record;
  record.Load();
  EXPECT_EQ(ToJson(record),
            R"({"level":1,"stamp":5,"isOn":true,"name":"","active":{"id":8,"heat":0},"guns":[]})");
  EXPECT_FALSE(record.WasSetAside());
}

TEST_F(ArchiveTest, ADamagedRecordIsKeptAndThePlayerStartsClean) {
  // These texts are stored as they are. The ones added below are properly encrypted, so their JSON
  // alone is at fault: cut off, of a wrong type, null in the list, out of range or not an object.
  // 4294967297 is 2^32 + 1 and would pass for level 1 if it were cut to 32 bits.
  std::vector<std::string> damaged = {"not base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA==", ""};
  for (const char* json :
       {R"({"level":9,"stamp":)", R"({"level":9,"name":3})", R"({"level":9,"guns":[null]})",
        R"({"level":4294967297})", R"({"level":9,"guns":[{"heat":1e99}]})", "[]"}) {
    damaged.push_back(EncryptUtil::Encrypt(json, kBuildSettings.preferenceKey, kBuildSettings.preferenceIv));
  }

  for (const std::string& stored : damaged) {
    SCOPED_TRACE(stored);
    Preferences::Get().SetString(Md5Hex(kKey), stored);
    Record().Load();  // an earlier start that never saved
    Record record;
    record.Load();
    EXPECT_TRUE(TakeError("load archive player.record failed!"));
    EXPECT_TRUE(record.IsLoaded());
    EXPECT_TRUE(record.WasSetAside());
    EXPECT_EQ(record.hooks, "first");
    // Several of the texts hold a valid level 9 before the fault, and none of it may remain in the
    // record.
    EXPECT_EQ(ToJson(record), ToJson(Record()));
    record.Save();
  }
  // The copies are numbered from 1 in the order in which they turned up. Each text was loaded
  // twice but may take one number, or later ones would be shifted.
  for (size_t i = 0; i < damaged.size(); ++i) {
    const std::string entry = Md5Hex("player.record.damaged." + std::to_string(i + 1));
    EXPECT_EQ(Preferences::Get().GetString(entry, "absent"), damaged[i]);
  }
}

}  // namespace
}  // namespace vantrobe
