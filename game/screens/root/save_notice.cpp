#include "game/screens/root/save_notice.h"

#include <string_view>

#include "engine/storage/preferences.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/daily/guide/guide_system.h"
#include "game/screens/root/loading_ui.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

// Longer than a refusal's tip: this is news that the player did not ask for.
constexpr float kNoticeSeconds = 3;

// The start-up bar and the cover over a loading level would hide the tip, and a guide's mask would dim it,
// also one that is about to come up.
bool IsScreenCovered() {
  const GuideSystem& guide = GuideSystem::instance();
  return Game::instance().state() == Game::kLoading || LoadingUI::IsShown() || guide.isShowing() ||
         guide.isPending();
}

}  // namespace

void SaveNotice::Tick(MessagrUI& hub) {
  if (tip_ && IsScreenCovered()) {
    // Covered before the player could read it: told again, for its full time, once the screen is clear.
    tip_->Destroy();
    tip_ = {};
    *tip_told_ = false;
  }

  const Preferences& store = Preferences::Get();
  // A damaged record is kept aside by the save that writes its copy, and none is written while saving fails.
  const bool isRecordInPlace = Archive::Instance().WasSetAside() && store.IsFailing();
  struct Notice {
    bool isDue;
    bool& hasBeenTold;
    std::string_view key;
  };
  const Notice notices[] = {
      {store.IsHeldElsewhere(), has_told_start_, "SAVE_IN_USE"},
      {(store.FoundNoSave() && store.IsNoSaveInPlace()) || isRecordInPlace, has_told_start_,
       "SAVE_LEFT_AS_IS"},
      {store.FoundNoSave() || Archive::Instance().WasSetAside(), has_told_start_, "SAVE_SET_ASIDE"},
      {store.HasNoLocks(), has_told_no_locks_, "SAVE_UNLOCKED"},
      {store.IsFailing() && store.IsLockRefused(), has_told_failure_, "SAVE_NO_LOCK"},
      {store.IsFailing(), has_told_failure_, "SAVE_FAILED"},
      {!store.IsFailing() && has_told_failure_, has_told_recovery_, "SAVE_WORKS_AGAIN"},
  };
  for (const Notice& notice : notices) {
    if (!notice.isDue || notice.hasBeenTold) continue;
    if (!hub.IsTipFree() || IsScreenCovered()) return;
    tip_ = hub.ShowTips(Localized(notice.key), kNoticeSeconds);
    tip_told_ = &notice.hasBeenTold;
    notice.hasBeenTold = true;
    return;
  }
}

}  // namespace tolvane
