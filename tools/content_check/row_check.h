#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/text/format_text.h"
#include "game/core/config/config_manager.h"
#include "tools/content_check/content_check.h"

namespace tolvane {

// Reports problems under the name of one row.
class RowCheck {
 public:
  RowCheck(Problems& problems, std::string_view table) : problems_(problems), name_(table) {}
  RowCheck(Problems& problems, std::string_view table, const Config& row)
      : problems_(problems), name_(FormatText("{0} {1}", table, row.ID)) {}

  // Returns `holds`.
  template <class... Args>
  bool Require(bool holds, std::string_view problem, const Args&... args) const {
    if (!holds) problems_.push_back(name_ + ": " + FormatText(problem, args...));
    return holds;
  }

  // The row of `table` that `column` names; a problem when there is none.
  template <class T>
  const T* Follow(std::string_view column, const ConfigParser<T>& table, int id) const {
    const T* row = table.Find(id);
    Require(row != nullptr, "{0} names {1}, which has no row", column, id);
    return row;
  }

 private:
  Problems& problems_;
  std::string name_;
};

// The parts of CheckTables.
void CheckLevels(Problems& problems);
void CheckMonsters(Problems& problems);
void CheckGrowth(Problems& problems);
void CheckDailyRewards(Problems& problems);
void CheckTexts(Problems& problems);
// A part of CheckTableAssets.
void CheckModels(Problems& problems);

// The rows that a level's groups place, each once.
std::vector<const MonsterConfig*> MonstersOf(const LevelConfig& level);

using Texts = std::map<std::string, std::string>;  // by key
Texts FirstLanguageTexts();

}  // namespace tolvane
