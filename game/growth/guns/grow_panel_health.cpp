// The health view: the flask, and the next health level for coins.

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/growth/guns/grow_panel.h"
#include "game/growth/purchase_widgets.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

constexpr char kBloodPath[] = "modelPos/Blood bottle_001_stand/Bone001/Blood bottle_001_eff";

// The row of the current health level also holds the price and the player level asked for leaving
// it. The saved level must have a row, as the result is dereferenced unchecked.
const HealthConfig& HealthNow() { return *ConfigManager::health_config.GetData(Archive::Instance().hpLevel); }

// Null at the last level.
const HealthConfig* HealthNext() {
  return ConfigManager::health_config.Find(Archive::Instance().hpLevel + 1);
}

}  // namespace

void GrowPanel::CreateHpView() {
  const NodeRef option = hp_panel_->Need("hpArgs/option");
  BindButton(option->Need("upBtn/btn"), [this] { OnClickHpUpdateBtn(); });
  BindButton(option->Need("viewAD/btn"), [] { UISystem::assetsui().ShowAdCoins(); });
  AddRedDotPulse(option->Need("upBtn/btn"));
}

// Going from health level 3 to 4 is judged by row 3, not row 4. At the last level the answer is
// false whatever the coins, since there is no next row. The screen's tab badge asks this as well,
// so it reads the save record and no node.
bool GrowPanel::LifeCanUpgrade() {
  const Archive& archive = Archive::Instance();
  return HealthNext() && archive.level >= HealthNow().NeedLevel && archive.goldCoin >= HealthNow().NeedGold;
}

void GrowPanel::SetHpPanel() {
  const Archive& archive = Archive::Instance();
  const HealthConfig& now = HealthNow();
  const HealthConfig* next = HealthNext();
  Material::Shared(hp_panel_->Need<MeshRenderer>(kBloodPath)->materials.at(0))
      ->SetFloat("_rate", now.BloodPercentage);

  const NodeRef args = hp_panel_->Need("hpArgs");
  // Cleared as it is read: a redraw caused by a gun purchase shows the health without counting.
  const bool isCounting = std::exchange(is_hp_up_, false);
  SetText(args->Need("level"), ToText(archive.hpLevel));
  ShowAmount(args->Need("hp/hpNum"), cache_value_, now.Health, isCounting);
  args->Need("hp/nextHp")->SetActive(next != nullptr);
  if (next) ShowAmount(args->Need("hp/nextHp"), now.Health, next->Health, isCounting);

  const bool isInReach = archive.level >= now.NeedLevel, canPay = archive.goldCoin >= now.NeedGold;
  const NodeRef button = args->Need("option/upBtn/btn");
  ShowButtonLook(button, LifeCanUpgrade());
  button->Need("Tips")->SetActive(LifeCanUpgrade());
  SetText(button->Need("BtnText"), isInReach ? FormatText("{0} {1}", Localized("GUN_LV"), archive.hpLevel)
                                             : NeededLevelText(now.NeedLevel));
  args->Need("maxTxt")->SetActive(!next);
  args->Need("needCoin")->SetActive(next != nullptr);
  ShowPrice(args->Need("needCoin/needNum"), FormatNumber::SysConvert(now.NeedGold), canPay);
  // Offered only when coins are the one thing missing, with a next level to buy and the player's
  // level high enough.
  OfferVideo(args->Need("option/viewAD"), next && isInReach && !canPay,
             FormatNumber::SysConvert(UISystem::assetsui().ViewAdForCoinValue()));
}

void GrowPanel::OnClickHpUpdateBtn() {
  // The dimmed button can still call this, so the conditions are tested again before any coins are
  // taken.
  if (!LifeCanUpgrade()) return PlaySound(AudioID::SOUND_CLICK02);
  ShowHpUpGrade();
  PlayEffect();
}

void GrowPanel::ShowHpUpGrade() {
  Archive& archive = Archive::Instance();
  // HealthNow reads the saved level afresh on every call. The old health and the price must
  // therefore be taken before ModHpLevel, or both would come from the next row.
  is_hp_up_ = true;
  cache_value_ = HealthNow().Health;
  archive.ModGoldCoin(-HealthNow().NeedGold, false);
  archive.ModHpLevel(1, false);
  // Saved after both changes, so that the record holds the payment together with the level it
  // bought.
  archive.Save();
  // Comes last, because the redraw uses the flag, the cached health and the new level.
  SEventSystem::Instance().Publish(EventID::REF_GROWUI);
}

}  // namespace tolvane
