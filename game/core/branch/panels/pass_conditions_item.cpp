/*
 * Drives one ring's text, fill, colour, blinking and stamps. Init puts it to use, the Show methods
 * all pass through SetData, and OnBattleOver or Close ends its use. The is_actived_ flag decides
 * whether marks may appear, so PlayOverAnim needs Init first and isSuccess set before the call.
 */
#include "game/core/branch/panels/pass_conditions_item.h"

#include "engine/motion/timer.h"
#include "engine/render/material.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/resources/resource_manager.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr Color FromBytes(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

// By RingColor.
constexpr Color kRingColors[] = {FromBytes(133, 222, 54), FromBytes(233, 144, 48), FromBytes(233, 48, 57)};
constexpr float kBlinkSeconds = 1;
constexpr float kStampEffectDelay = 0.5f, kStampSeconds = 0.7f;

// The same green as the first ring colour: 85, DE and 36 in hex are 133, 222 and 54.
std::string InGreen(const std::string& text) { return "<color=#85DE36>" + text + "</color>"; }
std::string InRed(const std::string& text) { return "<color=#FE506B>" + text + "</color>"; }

}  // namespace

void SetGreyed(Handle<Image> icon, bool isGreyed) {
  // Giving the icon an empty material takes the grey shader off again.
  icon->material = isGreyed ? ResourceManager::instance().LoadAsset<Material>("UI/Icon", "ImageGreyShader")
                            : Asset<Material>();
}

void PassConditionsItem::Create(NodeRef root) {
  root_ = root;
  value_text_ = root->Need("Text");
  progerss_ = root->Need<Image>("Progress/ring");
  icon_ = root->Need<Image>("Progress/icon");
  success_obj_ = root->Need("Success");
  success_effect_ = success_obj_->Need("eff_ui_dadao");
  fail_obj_ = root->Need("Fail");
  fail_effect_ = fail_obj_->Need("eff_ui_dadao_2");
  Close();
}

void PassConditionsItem::Init() {
  is_actived_ = true;
  root_->SetActive(true);
}

void PassConditionsItem::Close() {
  OnBattleOver();
  // fail_obj_ is not in this list because OnBattleOver has already hidden it through StopIconAnim.
  for (const NodeRef& node : {success_effect_, success_obj_, fail_effect_, root_}) node->SetActive(false);
  SetGreyed(icon_, false);
}

void PassConditionsItem::ShowCount(int count, int goal) {
  // The text stops at the goal: 3 of 5 reads "3/5" with a red 3, while 7 of 5 reads "5/5" with a
  // green 5.
  SetData((count < goal ? InRed(ToText(count)) : InGreen(ToText(goal))) + "/" + ToText(goal), count, goal);
}

void PassConditionsItem::ShowSeconds(int left, int limit) {
  SetData(InGreen(ToText(left) + "s"), left, limit);
}

void PassConditionsItem::ShowTimeUp() { SetData(InRed("0s"), 0, 1); }

void PassConditionsItem::ShowHits(int left, int allowed) {
  // With 5 hits allowed the number turns red at 2 left, with 3 allowed at 1 left. With 1 allowed
  // it is red from the start.
  SetData(left <= HitWarningLevel(allowed) ? InRed(ToText(left)) : ToText(left), left, allowed);
}

void PassConditionsItem::SetData(std::string text, int part, int whole) {
  SetText(value_text_, std::move(text));
  // The casts avoid integer division, which would turn 3 of 4 into 0 rather than 0.75. A whole of
  // zero or less gives an empty ring.
  progerss_->fill = whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

void PassConditionsItem::SetProgressColor(RingColor color) {
  progerss_->color = kRingColors[static_cast<int>(color)];
}

void PassConditionsItem::HideProgressText() { value_text_->SetActive(false); }

void PassConditionsItem::PlayIconAnim() {
  // Comes first for two reasons: it ends an earlier blink, so that tweens don't pile up, and it
  // hides fail_obj_, which is shown again below.
  StopIconAnim();
  TweenAlpha(icon_, 0, kBlinkSeconds).Loops(Tween::kEndless).OnClock(Clock::Real);
  fail_obj_->SetActive(is_actived_);
  fail_effect_->SetActive(is_actived_);
}

void PassConditionsItem::StopIconAnim() {
  // The blink is endless, so it has to be killed. That can catch the icon half faded, hence the
  // alpha reset.
  Tween::KillAll(icon_);
  icon_->color.a = 1;
  fail_obj_->SetActive(false);
}

void PassConditionsItem::PlaySuccessAnim() {
  success_obj_->SetActive(is_actived_);
  success_effect_->SetActive(is_actived_);
}

void PassConditionsItem::OnBattleOver() {
  is_actived_ = false;
  StopIconAnim();
}

void PassConditionsItem::PlayOverAnim(std::function<void()> onAnimComplete) {
  if (!is_actived_) return onAnimComplete();
  (isSuccess ? success_obj_ : fail_obj_)->SetActive(true);
  SetGreyed(icon_, !isSuccess);
  // The mark is there at once, its effect follows at 0.5 s and the callback at 0.7 s. The effect
  // and the outcome are copied now, so a later change of isSuccess can't mix them up.
  Timer::After(kStampEffectDelay, [effect = isSuccess ? success_effect_ : fail_effect_, isMet = isSuccess] {
    effect->SetActive(true);
    if (isMet) PlaySound(AudioID::SOUND_SEAL01);
  }).OwnedBy(root_);
  Timer::After(kStampSeconds, std::move(onAnimComplete)).OwnedBy(root_);
}

}  // namespace tolvane
