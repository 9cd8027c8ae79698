#pragma once

#include <string>

#include "engine/core/random.h"

namespace stress {

// A table with one slip of the kinds that a person editing it makes: a cell set to 0, to a negative, huge,
// empty or fractional value, a row or a column taken out, two rows' ids swapped or one id taken twice; or
// else one of Mutate's slips. A vertical table holds a key on each line, as GlobalConfig does.
struct MutatedTable {
  std::string text;
  std::string slip;  // "line 7, cell 3: 0", for the log
};
MutatedTable MutateTable(const std::string& text, bool isVertical, engine::RandomStream& random);

}  // namespace stress
