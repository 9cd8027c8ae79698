// The save record: starting from a chosen one, and looking at the game's.

#include <nlohmann/json.hpp>

#include "framework/core/resources/resource_manager.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

using SortedJson = nlohmann::json;

void SaveFirstRunWith(const SortedJson& members) {
  // A first run's guns and guides come from the tables. Start-up reads them again, and reports on them then.
  ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
  ConfigManager::ParseConfig();
  Archive record;
  record.Delete();
  record.Load();

  const SortedJson firstRun = SortedJson::parse(ToJson(record));
  for (const auto& [name, value] : members.items()) {
    if (!firstRun.contains(name)) throw Failure("the save record has no member '" + name + "'");
  }
  SortedJson given = SortedJson::object();
  for (const auto& [name, value] : members.items()) {
    if (!value.is_null()) given[name] = value;
  }
  FromJsonOverwrite(given.dump(), record);
  record.Save();
  // A member given as null is left out, as a record saved by an older build has none.
  SortedJson saved = SortedJson::parse(ToJson(record));
  for (const auto& [name, value] : members.items()) {
    if (value.is_null()) saved.erase(name);
  }
  EncryptPrefs::SetString(record.Key(), saved.dump());
}

Action StartFromRecord(Arguments& arguments) {
  const SortedJson members = SortedJson::parse(arguments.Raw("a JSON object"));
  if (!members.is_object()) throw Failure("--record needs a JSON object");
  return [members](Session&) {
    // Scripts that count log lines must see only the game's own. A failure ends the session.
    const Log::Sink sink = Log::SetSink([](LogLevel, std::string_view) {});
    SaveFirstRunWith(members);
    // Written now, so that the store's line for this save is silenced too.
    EncryptPrefs::Save();
    Log::SetSink(sink);
  };
}

// None until start-up has loaded it.
std::optional<std::string> RecordText() {
  return Archive::Instance().IsLoaded() ? std::optional(ToJson(Archive::Instance())) : std::nullopt;
}

// "activeGun.level" or "talents.0.id".
SortedJson::json_pointer ReadMember(Arguments& arguments) {
  std::string path = '/' + arguments.Word("a member");
  std::ranges::replace(path, '.', '/');
  return SortedJson::json_pointer(path);
}

Condition RecordHolds(Arguments& arguments) {
  const SortedJson::json_pointer member = ReadMember(arguments);
  const SortedJson wanted = SortedJson::parse(arguments.Raw("a JSON value"));
  return [member, wanted](Session&) {
    const auto text = RecordText();
    if (!text) return Verdict{false, "the record is not loaded yet"};
    const SortedJson record = SortedJson::parse(*text);
    if (!record.contains(member)) return Verdict{false, "the record has no such member"};
    return Verdict{record.at(member) == wanted, "it is " + record.at(member).dump()};
  };
}

Action PrintRecord(Arguments&) {
  return [](Session& session) {
    session.Until([](Session&) { return Verdict{RecordText().has_value(), "the record is not loaded"}; });
    fmt::print("{}\n", *RecordText());
  };
}

const bool kRecordCommandsAdded = Preparations::Add({{"--record", StartFromRecord}}) &&
                                  Conditions::Add({{"record", RecordHolds}}) &&
                                  Reports::Add({{"record", PrintRecord}});

}  // namespace
}  // namespace playtest
