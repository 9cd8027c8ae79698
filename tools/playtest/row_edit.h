#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/arguments.h"

namespace playtest {

// A script's change to one row of a table, so that the script need not lean on the shipped tuning.
struct RowEdit {
  // "TABLE ID Column=value ...", or "GlobalConfig KEY value". Throws Failure.
  static RowEdit Read(Arguments& arguments);

  // Writes the changed table into the first of the content folders, from the first of them that has it.
  // An id that the table lacks is added as a copy of its first row. Throws Failure.
  void Apply(const std::vector<std::string>& contentFolders) const;

  std::string table, key;
  std::vector<std::pair<std::string, std::string>> cells;  // by column
};

}  // namespace playtest
