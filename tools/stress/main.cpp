// Tries to break the game with mutated input and with kills. See docs/stress.md.

#include <cstdio>
#include <cstdlib>

#include "tools/playtest/arguments.h"
#include "tools/stress/supervisor.h"

namespace stress {
namespace {

// The name is what the user types, and the maker beside it builds the trial. A new kind needs just
// a row here, since usage text and lookup are both derived from this table.
constexpr TrialKind kKinds[] = {
    {"tables", MakeTableTrial, 1},
    {"templates", MakeTemplateTrial, 1000},
    {"assets", MakeAssetTrial, 1000},
    {"store-files", MakeStoreFileTrial, 1000},
    {"records", MakeRecordTrial, 1000},
    {"messages", MakeMessageTrial, 1000},
    {"content-games", MakeContentGameTrial, 1},
    {"record-games", MakeRecordGameTrial, 1, false},
    {"kills", MakeKillTrial, 1, false},
};

bool Run(const std::vector<std::string>& words) {
  std::string names;
  // Must keep the order of the table, because the position of the chosen name in this list is the
  // index into kKinds below.
  for (const TrialKind& kind : kKinds) names.append(kind.name) += ' ';
  if (words.size() != 3 && words.size() != 4)
    throw Failure("usage: stress KIND FIRST COUNT [JOBS], where KIND is one of " + names);
  const int first = Arguments(words[1]).Whole("the first case");
  const int jobs = words.size() == 4 ? Arguments(words[3]).Whole("a number of processes") : 1;
  // Supervise gets bounds, not a count: FIRST 500 with COUNT 20 passes 500 and 520.
  return Supervise(kKinds[Arguments(words[0]).Choice(names)], first,
                   first + Arguments(words[2]).Whole("a count"), jobs);
}

}  // namespace
}  // namespace stress

int main(int count, char** arguments) try {
  // Line buffering sends out finished lines even into a pipe, so they are not lost when a process
  // is killed.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return stress::Run({arguments + 1, arguments + count}) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
