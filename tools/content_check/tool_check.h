#pragma once

#include <map>
#include <string>

#include "game/core/content_rules/content_rules.h"
#include "game/core/content_rules/row_check.h"
#include "tools/content_check/content_check.h"

namespace tolvane {

// The parts of the checks, each reporting through RowCheck.
void CheckTexts();
void CheckModels();

using Texts = std::map<std::string, std::string>;  // by key
Texts FirstLanguageTexts();

// The problems that `check` adds to the ContentReport.
Problems Collect(void (*check)());

}  // namespace tolvane
