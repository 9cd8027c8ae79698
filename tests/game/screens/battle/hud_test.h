/*
 * Gives the battle screen's tests a common start and short ways to find, read and press widgets.
 * Fight must run first, since the helpers look up live nodes and the current level at each call.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "game/core/event_id.h"
#include "game/core/flow/level.h"
#include "game/screens/battle/battle_ui.h"
#include "game/screens/ui_system.h"
#include "tests/game/support/battle_test.h"

namespace tolvane {

// An empty battle for a player who has passed every guide. Paths are below the HUD's node.
class HudTest : public BattleTest {
 protected:
  void Fight(int level, const std::function<void(Archive&)>& editSave = {}) {
    Boot([&](Archive& save) {
      save.level = level;
      for (const auto& guide : save.noviceGuide) guide->isPass = true;
      // Runs last, so a test can override the level or reopen a guide set above.
      if (editSave) editSave(save);
    });
    StartBattle();
  }

  static NodeRef Hud(std::string_view path) { return UISystem::battleui().node()->Need(path); }
  static bool Shown(std::string_view path) { return Hud(path)->IsActiveInTree(); }
  static std::string TextAt(std::string_view path) { return Hud(path)->Need<Text>()->text; }
  static std::string Ammo() { return TextAt("Reload/ReloadBtn/ammoNum"); }
  // Raises the click event itself instead of touching the screen, so a test that cares whether a
  // button is enabled checks interactable separately.
  static void Press(NodeRef button) { button->Need<Button>()->onClick.Raise(); }
  static void Press(std::string_view path) { Press(Hud(path)); }
  static SEventSystem& bus() { return SEventSystem::Instance(); }
  static Level& level() { return Game::instance().cur_level(); }
};

}  // namespace tolvane
