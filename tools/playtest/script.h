#pragma once

#include <string>
#include <vector>

#include "tools/playtest/options.h"
#include "tools/playtest/row_edit.h"
#include "tools/playtest/vocabulary.h"

namespace playtest {

// A script, read and checked: one or more runs of the game on the same save folder.
struct Script {
  struct Line {
    std::string place;  // "file:12: tap Start"
    Action action;
  };
  struct Run {
    OptionList options;
    std::vector<Line> lines;
    // It ends without warning instead of by closing the window.
    bool isKilled = false;
  };

  // "-" is standard input. Throws Failure.
  static Script Load(const std::string& path);

  std::string name;
  std::vector<Run> runs;
  std::vector<RowEdit> rowEdits;  // for all runs
  // From a line "# time zone: TZ": the zone of the device clock in every run, whoever starts the script.
  std::string zone;
};

}  // namespace playtest
