#pragma once

#include <string>
#include <vector>

// The checks of the content that read more than the tables: the assets that they name, the texts of every
// language, and the templates. The rules that the tables keep between them are ContentRules, which start-up
// runs and LoadTables with it. Every problem goes to the ContentReport, with the file and the line of the row
// or key that a person mends. All of it needs a running engine.
namespace tolvane {

// Each "Config/LevelConfig.txt:5: TotalMonsterCount is 3, but the waves hold 2", as ContentProblem::Located.
using Problems = std::vector<std::string>;

// Loads the tables as start-up does, for a program that has no boot scene, and runs the ContentRules.
void LoadTables();

// What the last LoadTables refused, then the texts: all languages have the same keys, a glyph for every
// character, and the keys that the tables name.
Problems CheckTables();

// Every recording that a table names loads, and the models and scenes have the attach points, effects, fly
// paths and spawn points that the tables ask of them. That the assets exist is a ContentRule.
Problems CheckTableAssets();

// Every text key, sound and effect that a template or its clips name exists. These problems name the
// template's file.
Problems CheckTemplates();

}  // namespace tolvane
