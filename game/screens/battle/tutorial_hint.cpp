/*
 * Picks a line of advice from one table, either by level and wave or by the guide just passed, and
 * fades it in and out. Both ways end in ShowDurationTxt, which stops the running fade before it
 * starts the next or leaves the line blank.
 */
#include "game/screens/battle/tutorial_hint.h"

#include <limits>
#include <optional>
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr int kFirstLevelWithoutHints = 11;
constexpr float kHintFadeSeconds = 1.5f;
constexpr int kHintAppearances = 3;
// As a last wave it leaves the row open-ended: the gatling's hint comes at each wave of level 4.
constexpr int kEveryWave = std::numeric_limits<int>::max();

struct Hint {
  int level, firstWave, lastWave;
  std::string_view key;
  // The hint comes when this guide is passed, and from then on with its waves.
  std::optional<EnumNoviceGuideID> guide = std::nullopt;
};

// Within a level the wave ranges do not overlap. If they did, the earlier row would win.
constexpr Hint kHints[] = {
    {1, 1, 1, "NEW_GUIDE_CONTROL"},
    {1, 2, 3, "NEW_GUIDE_HEADSHOOT"},
    {2, 1, 3, "NEW_GUIDE_FAST"},
    {2, 4, 4, "NEW_GUIDE_LONGRANGE"},
    {3, 1, 1, "NEW_GUIDE_ASSAULTRIFLE", EnumNoviceGuideID::AssaultRifleGuide},
    {3, 3, 3, "NEW_GUIDE_WEAKNESS"},
    {4, 1, kEveryWave, "NEW_GUIDE_GATLIN", EnumNoviceGuideID::GatlinGuide},
    {5, 1, 2, "NEW_GUIDE_SHOTGUN", EnumNoviceGuideID::ShotGunGuide},
    {5, 3, 3, "NEW_GUIDE_BOOM"},
    {5, 4, 4, "GRENADE_GUIDE", EnumNoviceGuideID::GrenadeGuide},
    {6, 1, 1, "NEW_GUIDE_TALENT1"},
    {6, 2, 2, "NEW_GUIDE_TALENT2"},
    {6, 3, 3, "NEW_GUIDE_TALENT3"},
    {6, 4, 4, "NEW_GUIDE_TALENT4"},
};

// Level 2 gives NEW_GUIDE_FAST at wave 3, NEW_GUIDE_LONGRANGE at wave 4 and an empty key at wave
// 5. A row whose guide is not passed yet is skipped.
std::string_view WaveHintKey(int level, int wave) {
  for (const Hint& hint : kHints) {
    if (hint.level != level || wave < hint.firstWave || wave > hint.lastWave) continue;
    if (!hint.guide || Archive::Instance().GetGuideData(*hint.guide)->isPass) return hint.key;
  }
  return {};
}

}  // namespace

TutorialHint::TutorialHint(NodeRef root) : duration_obj_(root) {
  root->SetActive(Archive::Instance().level < kFirstLevelWithoutHints);
}

void TutorialHint::ShowGuideTxt(EnumNoviceGuideID guideType) {
  for (const Hint& hint : kHints) {
    // A row without a guide compares unequal to every guide, so plain wave hints are never picked
    // here.
    if (hint.guide == guideType) return ShowDurationTxt(hint.key);
  }
}

void TutorialHint::ShowWaveTxt(int level, int wave) { ShowDurationTxt(WaveHintKey(level, wave)); }

void TutorialHint::ShowDurationTxt(std::string_view key) {
  // Returns before the fade is touched, so a running line is left as it is.
  if (!DynamicConfig::instance()->isShowGuide || Game::instance().cur_level().isBranchLevel()) return;
  const Handle<UiGroup> group = duration_obj_->Need<UiGroup>();
  Tween::KillAll(group);
  group->alpha = 0;
  duration_obj_->SetActive(true);
  if (key.empty()) return;
  SetText(duration_obj_->Need("Txt"), Localized(key));
  // Six legs of 1.5 seconds: three appearances in 9 seconds. The even number ends the line at
  // alpha 0.
  TweenAlpha(group, 1, kHintFadeSeconds).Loops(2 * kHintAppearances, Loop::Yoyo);
}

}  // namespace tolvane
