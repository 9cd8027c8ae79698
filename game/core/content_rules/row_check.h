#pragma once

#include <string>
#include <string_view>

#include "framework/core/config/content_report.h"
#include "framework/core/text/format_text.h"
#include "game/core/config/config_manager.h"

namespace tolvane {

// Reports a broken rule to the ContentReport at the place that a person edits to mend it: the file line of
// a row or of a GlobalConfig key, or the file alone.
class RowCheck {
 public:
  // Problems at `line` of `file`, "Config/LevelConfig.txt"; 0 for the file as a whole.
  // A problem with the settings as a whole only follows when a setting was lost to a mistake of its own.
  explicit RowCheck(std::string file, int line = 0) : file_(std::move(file)), line_(line) {
    follows_ = line == 0 && file_ == TableFile("GlobalConfig") && ConfigManager::global_config.LostSettings();
  }
  // The row `id` of a table that ConfigLoader read; the whole table when it has no such row. What is wrong
  // with a row that the table lost to a mistake of its own only follows from that mistake.
  RowCheck(std::string_view table, const RowTableReader& rows, int id)
      : RowCheck(TableFile(table), rows.LineOf(id)) {
    follows_ = rows.MayHaveLost(id);
  }
  template <class T>
  RowCheck(std::string_view table, const ConfigParser<T>& rows, const Config& row)
      : RowCheck(table, rows, row.ID) {}

  // The key of GlobalConfig; the file alone when the table did not give it.
  static RowCheck Key(std::string_view key) {
    return RowCheck(TableFile("GlobalConfig"), ConfigManager::global_config.LineOf(key));
  }
  // The file that ConfigLoader reads for `table`.
  static std::string TableFile(std::string_view table) { return FormatText("Config/{0}.txt", table); }

  // Reports the problem unless `holds`, which it returns.
  template <class... Args>
  bool Require(bool holds, std::string_view problem, const Args&... args) const {
    if (!holds) Report(FormatText(problem, args...));
    return holds;
  }

  // Warns of odd content that the game plays as it stands unless `holds`, which it returns.
  template <class... Args>
  bool Expect(bool holds, std::string_view oddity, const Args&... args) const {
    if (!holds) ContentReport::Warn(file_, line_, FormatText(oddity, args...));
    return holds;
  }

  // The row of `table` that `column` names; a problem when there is none, which only follows from the
  // table's own mistake when that lost rows.
  template <class T>
  const T* Follow(std::string_view column, const ConfigParser<T>& table, int id) const {
    const T* row = table.Find(id);
    if (!row) Report(FormatText("{0} names {1}, which has no row", column, id), table.LostRows());
    return row;
  }

 private:
  void Report(std::string message, bool follows = false) const {
    ContentReport::Add({file_, line_, std::move(message), follows || follows_});
  }

  std::string file_;
  int line_;
  bool follows_ = false;
};

}  // namespace tolvane
