/*
 * Changes one shipped table at a time and starts the engine again on the result. The from/to
 * overload only builds an edit function, which the other one applies to the shipped text.
 */
#include "tests/game/support/tables_test.h"

#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"

namespace tolvane {
namespace {

std::string ReadShipped(const std::string& name) {
  std::stringstream text;
  text << std::ifstream(ShippedContentFolder() + '/' + name).rdbuf();
  return text.str();
}

}  // namespace

void TablesTest::EditTable(const std::string& table, std::string_view from, std::string_view to) {
  const std::string text = ReadShipped("Config/" + table + ".txt");
  // A miss returns here; replace at npos would throw std::out_of_range.
  ASSERT_NE(text.find(from), text.npos) << table << " does not hold " << from;
  EditTable(table, [&](std::string edited) { return edited.replace(edited.find(from), from.size(), to); });
}

void TablesTest::EditTable(const std::string& table, const std::function<std::string(std::string)>& edit) {
  // The table edited last gets its shipped text back, so edits never pile up.
  if (!edited_.empty()) WriteContent(edited_, ReadShipped(edited_));
  edited_ = "Config/" + table + ".txt";
  WriteContent(edited_, edit(ReadShipped(edited_)));
  Restart();
  LoadTables();
}

}  // namespace tolvane
