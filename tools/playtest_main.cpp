// Runs the game without a display, by a script of touches and expectations. See docs/playtest.md.

#include <cstdio>
#include <cstdlib>

#include "tools/playtest/runner.h"

int main(int argc, char** argv) {
  using namespace playtest;
  // A run that is killed or crashes must leave its whole log.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    OptionList options;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
      const std::string word = argv[i];
      if (word.starts_with("--") && !Options::TakesValue(word)) {
        options.pairs.emplace_back(word, "");
      } else if (word.starts_with("--") && i + 1 < argc) {
        options.pairs.emplace_back(word, argv[++i]);
      } else {
        scripts.push_back(word);
      }
    }
    if (scripts.size() != 1 || scripts[0].starts_with("--")) {
      throw Failure(
          "usage: playtest [--save-dir DIR] [--record JSON] [--content DIR] [--set NAME=VALUE] [--seed N] "
          "[--clock TIME] [--novice] SCRIPT");
    }
    return Play(Script::Load(scripts[0]), options);
  } catch (const std::exception& error) {
    ReportFailure(error.what());
    return EXIT_FAILURE;
  }
}
