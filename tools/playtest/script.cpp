/*
 * Turns the text of a script into runs, lines and row edits before any game starts. Load goes
 * through it line by line and puts the place of a line in front of whatever goes wrong there.
 * ReadLine chooses by the first word, and leaves the words that it does not handle itself to
 * Commands. Open repeats lie on a stack that lives for one Load: an `end` folds the innermost into
 * a single line of whatever encloses it.
 */
#include "tools/playtest/script.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/strings.h"

namespace playtest {
namespace {

constexpr std::string_view kOptionsMark = "#!";
constexpr std::string_view kZoneMark = "# time zone: ";

// The lines of a `repeat` that has not met its `end` yet.
struct OpenRepeat {
  std::string place;
  int count;
  std::vector<Script::Line> lines;
};

Action Repeat(int count, std::vector<Script::Line> lines) {
  return [count, lines = std::move(lines)](Session& session) {
    for (int round = 1; round <= count; ++round) {
      for (const Script::Line& line : lines) {
        // The caller knows only the place of the `repeat`, so the round and the inner line are
        // added here. Nested repeats each add theirs, the outer round first.
        try {
          line.action(session);
        } catch (const std::exception& error) {
          throw Failure(fmt::format("round {}, {}: {}", round, line.place, error.what()));
        }
      }
    }
  };
}

void ReadLine(std::string_view text, const std::string& place, const std::string& folder, Script& script,
              std::vector<OpenRepeat>& repeats) {
  Arguments arguments(text);
  // Looks at the word through a second Arguments, so that `arguments` still holds it for
  // Commands::Read. The branches that handle a word here must take it off themselves.
  const std::string word = Arguments(text).Word("a command");
  // These change the script while it is read, whereas a repeat can only hold actions for later.
  if (!repeats.empty() && (word == "restart" || word == "kill" || word == "row")) {
    throw Failure("'" + word + "' cannot be repeated");
  }
  // Where a line goes: into the innermost open repeat, or else into the run.
  const auto lines = [&]() -> std::vector<Script::Line>& {
    return repeats.empty() ? script.runs.back().lines : repeats.back().lines;
  };
  if (word == "restart" || word == "kill") {
    arguments.Word("a command");
    // The word closes the run above it, so the kill belongs to that run and the options after the
    // word to the next.
    script.runs.back().isKilled = word == "kill";
    script.runs.push_back({OptionList::Read(arguments, folder)});
  } else if (word == "row") {
    arguments.Word("a command");
    script.rowEdits.push_back(RowEdit::Read(arguments));
  } else if (word == "repeat") {
    arguments.Word("a command");
    const int count = arguments.Whole("a count");
    arguments.ExpectEnd();
    repeats.push_back({place, count, {}});
  } else if (word == "end") {
    arguments.Word("a command");
    arguments.ExpectEnd();
    if (repeats.empty()) throw Failure("there is no repeat to end");
    // Taken off the stack before lines() is asked, which then gives what encloses this repeat.
    // Otherwise the line would go into the list that is being closed.
    OpenRepeat repeat = std::move(repeats.back());
    repeats.pop_back();
    lines().push_back({repeat.place, Repeat(repeat.count, std::move(repeat.lines))});
  } else {
    lines().push_back({place, Commands::Read(arguments)});
    arguments.ExpectEnd();
  }
}

}  // namespace

Script Script::Load(const std::string& path) {
  std::ifstream file;
  if (path != "-") file.open(path);
  std::istream& input = path == "-" ? std::cin : file;
  // Linux lets a folder be opened for reading and fails only at the read, so without this check a
  // folder would pass as an empty script.
  if (path != "-" && (!file || std::filesystem::is_directory(path))) throw Failure("cannot read " + path);

  const std::string folder = std::filesystem::path(path).parent_path();
  Script script{path == "-" ? "script" : path, std::vector<Run>(1)};
  std::string rawLine;
  std::vector<OpenRepeat> repeats;
  for (int number = 1; std::getline(input, rawLine); ++number) {
    const std::string_view text = Trim(rawLine);
    const std::string place = fmt::format("{}:{}: {}", script.name, number, text);
    try {
      // Both marks start with '#', so they are tried before the rule that skips comments. A `#!`
      // below the first line is just a comment.
      if (number == 1 && text.starts_with(kOptionsMark)) {
        Arguments options(text.substr(kOptionsMark.size()));
        script.runs.front().options = OptionList::Read(options, folder);
      } else if (text.starts_with(kZoneMark)) {
        script.zone = Trim(text.substr(kZoneMark.size()));
      } else if (!text.empty() && !text.starts_with('#')) {
        ReadLine(text, place, folder, script, repeats);
      }
    } catch (const std::exception& error) {
      throw Failure(place + ": " + error.what());
    }
  }
  // With several open, the message names the innermost.
  if (!repeats.empty()) throw Failure(repeats.back().place + ": the repeat has no end");
  return script;
}

}  // namespace playtest
