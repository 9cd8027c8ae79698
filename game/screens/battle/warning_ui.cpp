#include "game/screens/battle/warning_ui.h"

#include <iterator>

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

constexpr Banner kBanners[WarningUI::kBannerKinds] = {
    {EnumWarningType::MoreMonstersWarning, "MoreMonstersWarning", "monsteryj"},
    {EnumWarningType::BossWarning, "BossWarning", "bossyj"},
    {EnumWarningType::MoreMoneyWarning, "MoreMoneyWarning", "bonusyj"},
};

}  // namespace

// Bound when the screen is made, as every screen binds its layout, so that a layout without them shows at
// start and not at the first special wave.
void WarningUI::OnCreate() {
  for (std::size_t i = 0; i < std::size(kBanners); ++i) {
    const NodeRef root = node()->Need(kBanners[i].node);
    banners_[i] = {root, root->Need("Effect"), root->Need<UiGroup>("bg")};
  }
}

void WarningUI::OnOpen() {
  for (const BannerNodes& banner : banners_) {
    banner.root->SetActive(false);
    banner.bg->alpha = 1;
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
  for (std::size_t i = 0; i < std::size(kBanners); ++i) {
    if (kBanners[i].kind != kind) continue;
    const BannerNodes& banner = banners_[i];
    banner.root->SetActive(true);
    UIEffect::instance().Show(banner.effect, kBanners[i].effect);
    blink_ = TweenAlpha(banner.bg, 0, kBlinkFadeSeconds)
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
