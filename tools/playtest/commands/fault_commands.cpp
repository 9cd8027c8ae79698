// What no finger can bring about: races within a frame, a broken screen, a damaged save and the world
// outside the game.

#include <sys/wait.h>

#include <cstdlib>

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

// Between two frames, as another program would: a disk that fills or empties, a folder that changes.
Action RunShell(Arguments& arguments) {
  return [command = arguments.Raw("a shell command")](Session&) {
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure("the command failed: " + command);
  };
}

const bool kFaultCommandsAdded =
    Commands::Add(
        {{"publish", PublishEvent}, {"destroy", DestroyNode}, {"store", StoreEntry}, {"sh", RunShell}}) &&
    Conditions::Add({{"stored", EntryHolds}});

}  // namespace
}  // namespace playtest
