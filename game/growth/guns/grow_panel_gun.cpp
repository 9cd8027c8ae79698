// The gun view: its stats, the hints at its neighbours, and buying, upgrading and equipping.

#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/daily/guide/guide_system.h"
#include "game/growth/guns/grow_panel.h"
#include "game/growth/guns/grow_ui.h"
#include "game/growth/guns/gun_grow.h"
#include "game/growth/purchase_widgets.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

constexpr float kUnlockEffectSeconds = 1;
// A machine gun's accuracy is shown as 100% less its spread, and a bonus with a head start.
constexpr float kFullAccuracy = 100, kAccuracyBonusBase = 5;
// A scatter gun's range is shown as a multiple of the end of its third fall-off band.
constexpr int kShownRangeBand = 2;
constexpr float kShownRangeFactor = 2.5f;

// `bonus` decides only whether the text is visible, while `amount` is what it says. The two may
// differ in unit or even in sign.
void ShowBonus(NodeRef text, float bonus, std::string_view format, const std::string& amount) {
  GrowPanel::HideObj(text, bonus);
  SetText(text, FormatText(format, amount));
}

void ShowAttackBonus(NodeRef text, int bonus) {
  ShowBonus(text, bonus, "(+{0})", FormatNumber::SysConvert(bonus));
}

// The base value and the bonus are shown apart, not added up. The format puts no plus before the
// bonus, so that a negative one reads right.
void ShowSeconds(NodeRef stat, const FloatAttribute& seconds) {
  const float bonus = seconds.totalAddValue();
  SetText(stat->Need("num"), FormatNumber::DoubleConvert(seconds.oriValue()) + "s");
  ShowBonus(stat->Need("addNum"), bonus, "({0}s)", FormatNumber::DoubleConvert(bonus));
}

}  // namespace

void GrowPanel::CreateGunView() {
  BindButton(gun_title_->Need("box"), [this] { OnGunTypeClick(); });
  BindButton(gun_args_->Need("option/upBtn/btn"), [this] { OnClickGunUpdateBtn(); });
  BindButton(gun_args_->Need("option/viewAD/btn"), [] { UISystem::assetsui().ShowAdCoins(); });
  AddRedDotPulse(gun_args_->Need("option/upBtn/btn"));
}

// Makes `page` the current gun and draws everything about it. The ids are set first, because the
// helpers below read cur_id_ instead of taking an id. REF_GROWUI calls this again with the same
// page, so a redraw must not depend on the page being new.
void GrowPanel::SetGunPanel(Handle<GunGrow> page) {
  GunSystem& guns = GunSystem::instance();
  cur_gun_ = page;
  cur_id_ = page->GunId;
  GunBase& gun = *guns.GetOrNewGun(cur_id_);
  const bool isOwned = guns.IsUnlock(cur_id_), isMax = guns.IsGunLevelMax(cur_id_);

  SetText(gun_args_->Need("option/level"), GetLevelString(gun.levelConfig().Lv, gun.config().MaxLv));
  SetText(gun_title_->Need("name"), gun.config().GunName);
  gun_title_->Need("box")->SetActive(isOwned);
  SetMark(gun_title_->Need("box/isEquip"), guns.IsGunEquipped(cur_id_));
  RefPanelTips(gun);
  // A gun that is not owned yet has no next level to show, just like one at its maximum.
  ShowAttack(gun, isOwned && !isMax);
  ShowStats(gun);
  ShowSpecific(gun);

  // At the maximum level nothing is left to sell, so the whole offer goes. Otherwise the groups
  // are switched on before ShowGunOffer, which then has the last word on the video button.
  for (const char* group : {"option/upBtn", "option/value", "option/viewAD"}) {
    gun_args_->Need(group)->SetActive(!isMax);
  }
  if (!isMax) ShowGunOffer(gun);
}

// Shows the attack of this level and, if asked, of the next. Say an upgrade takes the attack from
// 100 to 120 and the level after it has 145: the current number counts from 100 to 120, the next
// one from 120 to 145.
void GrowPanel::ShowAttack(const GunBase& gun, bool hasNextLevel) {
  // Reading the flag clears it, so a single redraw counts up after an upgrade. Later ones, such as
  // turning to another gun, show their numbers at once.
  const bool isCounting = std::exchange(is_guns_up_, false);
  const IntAttribute& attack = gun.attributes.atk;
  const NodeRef now = gun_args_->Need("atk/num"), next = gun_args_->Need("atk/nextAtk");
  ShowAmount(now, cache_value_, attack.oriValue(), isCounting);
  // The bonus has two places, one for the layout with a next level and one for the layout without.
  // The place not in use is given 0, which hides it.
  ShowAttackBonus(now->Need("addNum"), hasNextLevel ? attack.totalAddValue() : 0);
  ShowAttackBonus(now->Need("addNumNoNext"), hasNextLevel ? 0 : attack.totalAddValue());
  next->SetActive(hasNextLevel);
  if (!hasNextLevel) return;

  // The next level's base value goes into a copy, so the gun keeps its own attack while the copy
  // works out the bonus for that level. The lookup of level Lv + 1 relies on the early return
  // above.
  IntAttribute nextAttack = attack.Clone();
  nextAttack.SetOriValue(GunSystem::GetLevelConfig(cur_id_, gun.levelConfig().Lv + 1)->Attack);
  ShowAmount(next, attack.oriValue(), nextAttack.oriValue(), isCounting);
  ShowAttackBonus(next->Need("addNum"), nextAttack.totalAddValue());
}

void GrowPanel::ShowStats(const GunBase& gun) const {
  const IntAttribute& ammo = gun.attributes.ammo;
  SetText(gun_args_->Need("ammo/num"), ToText(ammo.oriValue()));
  ShowBonus(gun_args_->Need("ammo/addNum"), ammo.totalAddValue(), "(+{0})", ToText(ammo.totalAddValue()));
  ShowSeconds(gun_args_->Need("reload"), gun.attributes.reloadTime);
  ShowSeconds(gun_args_->Need("rate"), gun.attributes.fireCD);
}

// One slot shows a different stat for each of three gun types, with a label to match. The gun is
// not const because the scatter gun's branch writes to its range attribute.
void GrowPanel::ShowSpecific(GunBase& gun) const {
  const EnumGunType type = gun.config().TypeID;
  const NodeRef stat = gun_args_->Need("specific");
  stat->Need("headShot")->SetActive(type == EnumGunType::HandGun);
  stat->Need("aimRange")->SetActive(type == EnumGunType::AssaultRifle);
  stat->Need("shootDistance")->SetActive(type == EnumGunType::ShotGun);

  const auto show = [&](std::string value, float bonus, std::string_view format, float shownBonus) {
    SetText(stat->Need("num"), std::move(value));
    ShowBonus(stat->Need("addNum"), bonus, format, FormatNumber::DoubleConvert(shownBonus));
  };
  if (type == EnumGunType::HandGun) {
    // The bonus is a fraction: 0.25 reads (+25%). The 200% in front of it is fixed text.
    const float bonus = gun.attributes.headShootDamagePercentAdd.totalAddValue();
    show("200%", bonus, "(+{0}%)", bonus * 100);
  } else if (type == EnumGunType::AssaultRifle) {
    const FloatAttribute& spread = gun.attributes.aimRange;
    // A spread of 12 reads 88%, from |12 - 100|. A spread bonus of -3 reads (+8%), from 5 - (-3).
    // With no spread bonus the text is hidden, so the 5 never appears by itself.
    show(ToText(std::abs(spread.oriValue() - kFullAccuracy)) + "%", spread.totalAddValue(), "(+{0}%)",
         kAccuracyBonusBase - spread.totalAddValue());
  } else if (type == EnumGunType::ShotGun) {
    FloatAttribute& range = gun.attributes.shootDistanceAdd;
    // The base has to be set before the bonus is read from the same attribute. If the third band
    // ends at 8, the panel shows 8 * 2.5 = 20. The list needs at least three bands, or `at`
    // throws.
    range.SetOriValue(gun.levelConfig().GunScatterAttenuationDistance.at(kShownRangeBand));
    show(FormatNumber::DoubleConvert(range.oriValue() * kShownRangeFactor), range.totalAddValue(), "(+{0})",
         range.totalAddValue() * kShownRangeFactor);
  }
}

// An owned gun is offered its next level at the price in its level's row; any other gun is offered
// itself at the price in its own row. Owned guns count as in reach, so the text about the needed
// level appears only on guns still to be bought.
void GrowPanel::ShowGunOffer(const GunBase& gun) const {
  const GunSystem& guns = GunSystem::instance();
  const bool isOwned = guns.IsUnlock(cur_id_);
  const bool isInReach = isOwned || guns.LevelUnlockGun(cur_id_);
  const bool canBuy = isOwned ? guns.CanUpgradeGun(cur_id_) : guns.CanUnlockGun(cur_id_);
  const int price = isOwned ? gun.levelConfig().NeedGold : gun.config().NeedGold;

  const NodeRef option = gun_args_->Need("option");
  ShowButtonLook(option->Need("upBtn/btn"), canBuy);
  SetText(option->Need("upBtn/btn/BtnText"),
          isInReach ? Localized(isOwned ? "UPGRADE" : "UNLOCK") : NeededLevelText(gun.config().NeedLevel));
  // Compares the coins alone, so a price can show as affordable while the player's level still
  // bars the gun.
  ShowPrice(option->Need("value/needCoin/needNum"), FormatNumber::SysConvert(price),
            Archive::Instance().goldCoin >= price);
  // While the level is what is missing, more coins would not help, so no video is offered.
  OfferVideo(option->Need("viewAD"), isInReach && !canBuy,
             FormatNumber::SysConvert(UISystem::assetsui().ViewAdForCoinValue()));
}

void GrowPanel::RefPanelTips(const GunBase& gun) const {
  const GrowUI& screen = UISystem::growui();
  const EnumGunType type = gun.config().TypeID;
  gun_args_->Need("option/upBtn/btn/Tips")
      ->SetActive(ShowRedPoint(screen.BestUpgrade(type), screen.BestUnlock(type)));
  ShowSideHint(gun_title_->Need("tips_L"), -1, screen.BestUnlock(type));
  ShowSideHint(gun_title_->Need("tips_R"), 1, screen.BestUnlock(type));
}

// Points to the best gun to buy if it lies that way, or else to a better neighbour's level.
void GrowPanel::ShowSideHint(NodeRef hint, int step, int bestUnlock) const {
  const GunSystem& guns = GunSystem::instance();
  const auto show = [hint](std::string text, bool canBuy) {
    hint->SetActive(true);
    hint->Need("new")->SetActive(canBuy);
    hint->Need("unlock")->SetActive(!canBuy);
    SetText(hint->Need("Text"), std::move(text));
  };

  // Hidden up front, so that every path below with nothing to say leaves it hidden.
  hint->SetActive(false);
  const int neighbour = cur_id_ + step;
  if (!guns.IsExists(neighbour)) return;
  // The product is positive when the best buy lies on this hint's side. At gun 12 with 15 as the
  // best buy, the right side gives (15 - 12) * 1 = 3 and points to it, while the left gives -3 and
  // falls through to its neighbour. An id of 0 means there is no best buy.
  if (bestUnlock != 0 && (bestUnlock - cur_id_) * step > 0) {
    // If the level for the best buy is not reached, this side stays empty; the neighbour is not
    // tried instead.
    if (guns.LevelUnlockGun(bestUnlock)) show(Localized("NEW_WEAPON"), guns.CanUnlockGun(bestUnlock));
  } else if (!guns.IsUnlock(neighbour) && guns.CheckSurpassGun(neighbour)) {
    show(NeededLevelText(ConfigManager::gun_configs.GetData(neighbour)->NeedLevel), false);
  }
}

// Being the best choice is not enough for the dot: the purchase must also be possible right now.
bool GrowPanel::ShowRedPoint(int BestUpID, int BestUnlockID) const {
  const GunSystem& guns = GunSystem::instance();
  return (cur_id_ == BestUpID && guns.CanUpgradeGun(cur_id_)) ||
         (cur_id_ == BestUnlockID && guns.CanUnlockGun(cur_id_));
}

void GrowPanel::OnGunTypeClick() {
  GunSystem& guns = GunSystem::instance();
  // A click on the equipped gun changes nothing, so the box cannot be used to take a gun off.
  if (guns.IsGunEquipped(cur_id_) || !guns.IsUnlock(cur_id_)) return;
  guns.EquipGun(cur_id_);
  guns.TakeOutGun(cur_id_);
  FillMark(gun_title_->Need("box/isEquip"));
}

void GrowPanel::OnClickGunUpdateBtn() {
  GunSystem& guns = GunSystem::instance();
  const bool isOwned = guns.IsUnlock(cur_id_);
  // Reported before the check, so a press that is refused for want of coins counts too.
  if (isOwned) GuideSystem::instance().ReportMoment(FunnelMoment::GunUpgradePressed);
  if (isOwned && guns.CanUpgradeGun(cur_id_)) {
    PlayEffect();
    ShowGunUpGrade(true);
    guns.TakeOutLastGun();
  } else if (!isOwned && guns.CanUnlockGun(cur_id_)) {
    UIEffect::instance().Show(unlock_effect_, "eff_ui_jiesuo", kUnlockEffectSeconds);
    PlaySound(AudioID::SOUND_LEVELUP01);
    ShowGunUpGrade(false);
  } else {
    PlaySound(AudioID::SOUND_CLICK02);
  }
}

void GrowPanel::ShowGunUpGrade(bool isUnlock) {
  GunSystem& guns = GunSystem::instance();
  const GunBase& gun = *guns.GetOrNewGun(cur_id_);
  // The coins go first, so that the gun's save holds both.
  if (isUnlock) {
    // The flag and the old attack must be stored before UpdateGun raises the level. Read
    // afterwards, the count would start at the number it is meant to reach.
    is_guns_up_ = true;
    cache_value_ = gun.attributes.atk.oriValue();
    Archive::Instance().ModGoldCoin(-gun.levelConfig().NeedGold, false);
    guns.UpdateGun(cur_id_, guns.GetGunLevel(cur_id_) + 1);
  } else {
    Archive::Instance().ModGoldCoin(-gun.config().NeedGold, false);
    // A new gun is put to use at once. No count is prepared on this path, so its attack appears
    // without one.
    guns.UnlockGun(cur_id_);
    guns.EquipGun(cur_id_);
    guns.TakeOutGun(cur_id_);
  }
  SEventSystem::Instance().Publish(EventID::REF_GROWUI);
  cur_gun_->PlayEffect();
}

}  // namespace tolvane
