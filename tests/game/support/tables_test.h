#pragma once

#include <functional>
#include <string>

#include "game/base.h"
#include "tests/support/engine_test.h"
#include "tools/content_check/content_check.h"

namespace tolvane {

// A running engine with a DynamicConfig and the shipped tables loaded.
class TablesTest : public EngineTest {
 protected:
  TablesTest() { LoadTables(); }

  // Starts again with the first `from` in one shipped table replaced by `to`, and no other change.
  void EditTable(const std::string& table, std::string_view from, std::string_view to);
  // The same with the shipped text of the table changed by `edit`.
  void EditTable(const std::string& table, const std::function<std::string(std::string)>& edit);

 private:
  std::string edited_;
};

}  // namespace tolvane
