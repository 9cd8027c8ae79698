#pragma once

#include "tools/playtest/script.h"

namespace playtest {

// Plays the script's runs one after another and returns the exit status. `overrides` win over the
// options on its first line.
int Play(const Script& script, const OptionList& overrides);

// One line on standard error, after all that the game has printed.
void ReportFailure(std::string_view text);

}  // namespace playtest
