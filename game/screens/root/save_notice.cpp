#include "game/screens/root/save_notice.h"

#include <string_view>

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/daily/guide/guide_system.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

// Longer than a refusal's tip: this is news that the player did not ask for.
constexpr float kNoticeSeconds = 3;

// The start-up bar and the cover over a loading level would hide the tip, and a guide's mask would dim it.
bool IsScreenCovered() {
  return Game::instance().state() == Game::kLoading || World::Get().Find("LoadingUI") ||
         GuideSystem::instance().isShowing();
}

}  // namespace

void SaveNotice::Tick(MessagrUI& hub) {
  const Preferences& store = Preferences::Get();
  struct Notice {
    bool isDue;
    bool& hasBeenTold;
    std::string_view key;
  };
  const Notice notices[] = {
      {store.IsHeldElsewhere(), has_told_start_, "SAVE_IN_USE"},
      {store.FoundNoSave() || Archive::Instance().WasSetAside(), has_told_start_, "SAVE_SET_ASIDE"},
      {store.IsFailing(), has_told_failure_, "SAVE_FAILED"},
      {!store.IsFailing() && has_told_failure_, has_told_recovery_, "SAVE_WORKS_AGAIN"},
  };
  for (const Notice& notice : notices) {
    if (!notice.isDue || notice.hasBeenTold) continue;
    if (!hub.IsTipFree() || IsScreenCovered()) return;
    hub.ShowTips(Localized(notice.key), kNoticeSeconds);
    notice.hasBeenTold = true;
    return;
  }
}

}  // namespace tolvane
