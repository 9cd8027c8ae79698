// What the game writes to its log.

#include "tools/playtest/session.h"

namespace playtest {
namespace {

Action Allow(Arguments& arguments) {
  return [text = arguments.Text("a text")](Session& session) { session.log.Allow(text); };
}

// Without a wanted number one matching line is enough. With one the count must be exact, so three
// matching lines fail a wanted 2.
Verdict CountLines(const Session& session, const std::string& text, std::optional<int> wanted) {
  const int count = session.log.Count(text);
  return {wanted ? count == *wanted : count > 0, fmt::format("{} log lines hold that", count)};
}

Condition Logged(Arguments& arguments) {
  return [text = arguments.Text("a text")](Session& session) { return CountLines(session, text, {}); };
}

Condition LoggedTimes(Arguments& arguments) {
  // The count stands before the text on the script's line, so it has to be read first.
  const int times = arguments.Whole("a count");
  return
      [times, text = arguments.Text("a text")](Session& session) { return CountLines(session, text, times); };
}

Condition LoggedNext(Arguments& arguments) {
  return [text = arguments.Text("a text")](Session& session) {
    // A hit moves the log's search position on, so asking has an effect: a second ask for the same
    // text needs another line further down.
    const bool isFound = session.log.FindNext(text);
    return Verdict{isFound, isFound ? "a later log line holds that" : "no later log line holds that"};
  };
}

const bool kLogCommandsAdded =
    Commands::Add({{"allow", Allow}}) &&
    Conditions::Add({{"log", Logged}, {"log-count", LoggedTimes}, {"next-log", LoggedNext}});

}  // namespace
}  // namespace playtest
