#include "game/screens/battle/warning_ui.h"

#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/monsters/waves/monster_warning.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr float kBannerWaitSeconds = 1;
constexpr float kBlinkDelay = 0.5f, kBlinkFadeSeconds = 0.5f;
constexpr int kBlinks = 2;

struct Banner {
  EnumWarningType kind;
  std::string_view node, effect;
};

constexpr Banner kBanners[] = {
    {EnumWarningType::MoreMonstersWarning, "MoreMonstersWarning", "monsteryj"},
    {EnumWarningType::BossWarning, "BossWarning", "bossyj"},
    {EnumWarningType::MoreMoneyWarning, "MoreMoneyWarning", "bonusyj"},
};

}  // namespace

void WarningUI::OnOpen() {
  for (const Banner& banner : kBanners) {
    const NodeRef root = node()->Need(banner.node);
    root->SetActive(false);
    root->Need<UiGroup>("bg")->alpha = 1;
  }
  show_timer_ =
      Timer::After(kBannerWaitSeconds, [this] { ShowWarning(MonsterWarning::instance().WarningType); });
}

void WarningUI::OnClose() {
  show_timer_.Cancel();
  blink_.Kill();
}

void WarningUI::Cancel() {
  if (is_open()) Close();
}

void WarningUI::ShowWarning(EnumWarningType kind) {
  PlaySound(AudioID::SOUND_ALARM01);
  for (const Banner& banner : kBanners) {
    if (banner.kind != kind) continue;
    const NodeRef root = node()->Need(banner.node);
    root->SetActive(true);
    UIEffect::instance().Show(root->Need("Effect"), banner.effect);
    blink_ = TweenAlpha(root->Need<UiGroup>("bg"), 0, kBlinkFadeSeconds)
                 .Delay(kBlinkDelay)
                 .Loops(2 * kBlinks, Loop::Yoyo)
                 .OnComplete([this] { NoWarning(); });
    return;
  }
  NoWarning();  // a kind without a banner must not hold the wave up
}

// Closes first, so that the wave may at once announce the next one.
void WarningUI::NoWarning() {
  Close();
  MonsterWarning::instance().OnComplete();
}

}  // namespace tolvane
