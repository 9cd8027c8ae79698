// What no finger can bring about: races within a frame, a broken screen and a damaged save.

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/storage/encrypt_prefs.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

Action PublishEvent(Arguments& arguments) {
  return [event = arguments.Word("an event")](Session&) { SEventSystem::Instance().Publish(event); };
}

Action DestroyNode(Arguments& arguments) {
  return [path = arguments.Word("a path")](Session&) {
    const NodeRef node = World::Get().Find(path);
    if (!node) throw Failure("there is no active node " + path);
    node->DestroyNow();
  };
}

Action StoreEntry(Arguments& arguments) {
  const std::string key = arguments.Word("a key");
  return [key, text = arguments.Raw("a text")](Session&) { EncryptPrefs::SetString(key, text); };
}

Condition EntryHolds(Arguments& arguments) {
  const std::string key = arguments.Word("a key");
  return [key, wanted = arguments.Raw("a text")](Session&) {
    const std::string stored = EncryptPrefs::GetString(key);
    return Verdict{stored.find(wanted) != std::string::npos, "it is '" + stored + "'"};
  };
}

const bool kFaultCommandsAdded =
    Commands::Add({{"publish", PublishEvent}, {"destroy", DestroyNode}, {"store", StoreEntry}}) &&
    Conditions::Add({{"stored", EntryHolds}});

}  // namespace
}  // namespace playtest
