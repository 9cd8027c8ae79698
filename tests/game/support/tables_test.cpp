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
  if (!edited_.empty()) WriteContent(edited_, ReadShipped(edited_));
  edited_ = "Config/" + table + ".txt";

  std::string text = ReadShipped(edited_);
  const size_t at = text.find(from);
  ASSERT_NE(at, text.npos) << table << " does not hold " << from;
  WriteContent(edited_, text.replace(at, from.size(), to));
  Restart();
  LoadTables();
}

}  // namespace tolvane
