#pragma once

#include <string>
#include <vector>

// Finds the mistakes in the tables that no single table shows. Each problem is one line that begins with
// the table and the row's id. All of it needs a running engine.
namespace tolvane {

using Problems = std::vector<std::string>;

// Loads the tables as start-up does, for a program that has no boot scene. Bad lines go to the log.
void LoadTables();

// Every row, spawn point, sound and text key that a table names exists; the rules that the game takes
// for granted hold; all languages have the same keys, and a glyph for every character.
Problems CheckTables();

// Every model, effect, layout, scene, icon and recording that a table names exists, with the attach points,
// effects and fly paths that the tables ask of it.
Problems CheckTableAssets();

// Every text key, sound and effect that a template or its clips name exists. These problems begin with the
// template's file.
Problems CheckTemplates();

}  // namespace tolvane
