#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "tools/playtest/arguments.h"

// The words that scripts can use. Each file under commands/ adds its own:
//   const bool kTimeCommandsAdded = Commands::Add({{"wait", Wait}});
// A word's reader runs before the game starts, so that a slip on the last line is found at once, and
// returns what is to be done when the line's turn comes.
namespace playtest {

class Session;

using Action = std::function<void(Session&)>;

struct Verdict {
  bool holds;
  // What was found, for the message when that is not what the script wanted.
  std::string found;
};
using Condition = std::function<Verdict(Session&)>;

template <class Meaning, class Kind>
class Vocabulary {
 public:
  using Reader = Meaning (*)(Arguments&);

  static bool Add(std::initializer_list<std::pair<const std::string, Reader>> words) {
    Words().insert(words);
    return true;
  }

  static bool Has(const std::string& word) { return Words().contains(word); }

  // Takes a word, and then what that word's reader takes.
  static Meaning Read(Arguments& arguments) {
    const std::string word = arguments.Word("a word");
    if (const auto known = Words().find(word); known != Words().end()) return known->second(arguments);
    std::string names;
    for (const auto& [name, reader] : Words()) names += ' ' + name;
    throw Failure("'" + word + "' is none of" + names);
  }

 private:
  static std::map<std::string, Reader>& Words() {
    static std::map<std::string, Reader> words;
    return words;
  }
};

// The first word of a line.
using Commands = Vocabulary<Action, struct CommandKind>;
// After `until` and `expect`.
using Conditions = Vocabulary<Condition, struct ConditionKind>;
// After `print`.
using Reports = Vocabulary<Action, struct ReportKind>;
// Options such as "--record". They act once the boot scene is loaded and before its first frame, and a
// restart does not repeat them.
using Preparations = Vocabulary<Action, struct PreparationKind>;

}  // namespace playtest
