/*
 * Draws one day of the sign-in popup from its reward and the player's record. GetData turns the
 * reward into a box, an icon, a label and a tip; SetData puts the first three on the day, and
 * ShowTips puts the tip into the shared bubble. Whether the day is claimed or due follows from
 * comparing its number with the archive's daulySignInDate.
 */
#include "game/daily/sign_in/sign_in_item.h"

#include "engine/render/material.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/archive/archive.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr std::string_view kSignInSprites = "UI/SignIn";
constexpr float kTipStayTime = 3, kTipFadeTime = 1;
const Vec3 kTipPosition{0, 180, 0};

struct Box {
  std::string_view sprite;
  Color textColor;
};
constexpr Box kYellowBox{"Bg_box_yellow", {0.92f, 0.82f, 0.52f, 1}};
constexpr Box kBlueBox{"Bg_box_blue", {0.66f, 0.94f, 0.9f, 1}};
constexpr Box kPurpleBox{"Bg_box_purple", {1, 0.68f, 0.9f, 1}};

struct DayLook {
  Box box;
  std::string_view icon;
  std::string label, tip;
};

// Returns nothing for a type outside the enum, such as the 0 of a default reward. SetData then
// leaves the day's pictures and label as they are, and ShowTips shows no bubble.
std::optional<DayLook> GetData(SignInReward reward) {
  const std::string amount = ToText(reward.amount);
  switch (reward.type) {
    using enum EnumSignInRewardType;
    case Coin:
      return DayLook{kYellowBox, "Icon_coin", amount, "获得" + amount + "枚金币"};
    case Diamond:
      return DayLook{kYellowBox, "Icon_diamond", amount, "获得" + amount + "颗钻石"};
    case Grenade:
      return DayLook{kPurpleBox, "Icon_grenade", amount, "获得" + amount + "个手雷"};
    case BigBag:
      return DayLook{kBlueBox, "Icon_big_bag", Localized("BIG_BAG"), Localized("BIG_BAG_DES")};
    case AutoLife:
      return DayLook{kBlueBox, "Icon_auto", Localized("2ND_LIFE"), Localized("2ND_LIFE_DES")};
  }
  return {};
}

}  // namespace

SignInItem::SignInItem(NodeRef root, NodeRef tips, int day, SignInReward reward)
    : item_(root), item_tips_(tips), day_(day), reward_(reward) {}

void SignInItem::SetData() {
  if (const std::optional<DayLook> look = GetData(reward_)) {
    SetNativeIcon(item_->Need<Image>("box"), kSignInSprites, look->box.sprite);
    SetNativeIcon(item_->Need<Image>("box/icon"), kSignInSprites, look->icon);
    const Handle<Text> label = item_->Need<Text>("txt");
    label->text = look->label;
    label->color = look->box.textColor;
  }
  const Archive& archive = Archive::Instance();
  // With daulySignInDate at 4, days 1 to 3 are claimed, day 4 is highlighted unless today's reward
  // has been taken, and days 5 to 7 keep their plain look.
  const bool isClaimed = day_ < archive.daulySignInDate;
  // Has to follow the drawing above, because GotState replaces the box sprite and the label colour
  // set there.
  if (isClaimed) GotState();
  if (day_ == archive.daulySignInDate && !archive.isGetSignInRewards) ReceiveState();
  item_->Need("box/get")->SetActive(isClaimed);
}

void SignInItem::GotState() {
  SetNativeIcon(item_->Need<Image>("box"), kSignInSprites, kYellowBox.sprite);
  // Nothing in this class takes the grey material off again, so it suits only days that stay
  // claimed.
  const Asset<Material> grey =
      ResourceManager::instance().LoadAsset<Material>(kSignInSprites, "ImageGreyShader");
  for (const char* picture : {".", "box", "box/icon"}) item_->Need<Image>(picture)->material = grey;
  item_->Need<Text>("txt")->color = {1, 1, 1, 1};
  // The effect exists only if ReceiveState has run on this object; a day already claimed when the
  // popup was built has none.
  if (new_effect_) new_effect_->SetActive(false);
}

void SignInItem::ReceiveState() {
  SetIcon(item_->Need<Image>(), kSignInSprites, "Bg_isOn");
  new_effect_ = UIEffect::instance().Show(item_, "eff_ui_7day");
}

void SignInItem::ShowTips() const {
  const std::optional<DayLook> look = GetData(reward_);
  if (!look) return;
  // It stays the panel's child, since below this day the later ones would be drawn over it.
  item_tips_->SetPosition(item_->ToWorld(kTipPosition));
  SetText(item_tips_->Need("txt"), look->tip);
  item_tips_->SetActive(true);

  const Handle<UiGroup> group = item_tips_->Need<UiGroup>();
  // The bubble is shared, so a tap within 4 seconds of the last one (3 of rest, 1 of fading) finds
  // the old fade pending. Left alive, it would dim and hide the new tip too early.
  Tween::KillAll(group);
  group->alpha = 1;
  // Captures the bubble's handle and not the item, so the callback does not depend on where the
  // panel's vector keeps this object.
  TweenAlpha(group, 0, kTipFadeTime).Delay(kTipStayTime).OnComplete([tips = item_tips_] {
    tips->SetActive(false);
  });
}

}  // namespace tolvane
