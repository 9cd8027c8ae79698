/*
 * Runs the growth screen, with tabs for the gun types, the secondary weapons and the health.
 * Opening refills the carousels, finds the best guns, presses a tab and covers the locked ones. A
 * press passes the tab's gate, prepares its view and ends in SetToggleBtn, which shows the panels
 * that match the toggles. Carousels report their page to ChangeGun, where cur_gunid_ keeps the
 * same gun from being drawn twice in a row. Purchases return through REF_GROWUI to refresh the
 * best guns and badges.
 */
#include "game/growth/guns/grow_ui.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/toggle.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/flow/game.h"
#include "game/daily/guide/guide_system.h"
#include "game/growth/guns/grow_panel.h"
#include "game/growth/guns/gun_display.h"
#include "game/growth/guns/show_gun_model.h"
#include "game/growth/talent_screen/talent_overview.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

// A tab's toggle is "<name>Btn" and its cover "<name>Unlock".
struct TabGate {
  std::string name;
  std::optional<EnumNoviceGuideID> guide;

  // Valid only for a gate with a guide. Callers test that first, or ask only after IsOpen has said
  // no, which it never does for a gate without one.
  const GuideData& Guide() const { return *Archive::Instance().GetGuideData(*guide); }
  bool IsOpen() const {
    if (!guide) return true;
    // The health guide takes place on its tab, so that tab cannot wait for it.
    return guide == EnumNoviceGuideID::LifeUpgrade ? Archive::Instance().level >= Guide().level
                                                   : Guide().isPass;
  }
};

// The gun types come first, in their order.
const TabGate kTabGates[] = {
    {"HG", std::nullopt},
    {"AR", EnumNoviceGuideID::AssaultRifleGuide},
    {"SG", EnumNoviceGuideID::ShotGunGuide},
    {"Sec", EnumNoviceGuideID::GrenadeGuide},
    {"Life", EnumNoviceGuideID::LifeUpgrade},
};

Handle<Toggle> ToggleOf(NodeRef screen, const TabGate& gate) {
  return screen->Need<Toggle>("GrowTab/" + gate.name + "Btn");
}

}  // namespace

void GrowUI::OnCreate() {
  for (const TabGate& gate : kTabGates) {
    const Handle<Toggle> toggle = ToggleOf(node(), gate);
    toggle->onChanged.Add([this, toggle](bool isOn) {
      if (isOn) OnToggleBtnClick(toggle);
    });
  }
  // The index ties three things together: tab 1 takes gate "AR" and gun type 2, as types count
  // from 1. The gates must therefore keep the order of the types.
  for (std::size_t i = 0; i < gun_tabs_.size(); ++i) {
    GunTab& tab = gun_tabs_[i];
    tab.type = static_cast<EnumGunType>(i + 1);
    tab.toggle = ToggleOf(node(), kTabGates[i]);
    // The callback holds a reference to the tab, so the elements of gun_tabs_ must stay where they
    // are.
    tab.carousel.Create(node(), tab.type, kTabGates[i].name,
                        [this, &tab](GunGrow& page) { ChangeGun(tab.carousel, page); });
  }
  sec_toggle_ = node()->Need<Toggle>("GrowTab/SecBtn");
  life_toggle_ = node()->Need<Toggle>("GrowTab/LifeBtn");

  talent_btn_ = node()->Need("TalentTree/Btn");
  BindButton(talent_btn_, [this] { OnTalentBtnClickUp(); });
  NamedHandlers::Set("GrowUI.OnTalentBtnClickDown", [this] { OnTalentBtnClickDown(); });
  NamedHandlers::Set("GrowUI.OnTalentBtnLongPress", [this] { OnTalentBtnLongPress(); });
  BindButton(
      node()->Need("ReturnBtn/btn"), [this] { ClosePanel(); }, AudioID::SOUND_CLICK03);

  GunModelPosForUI = ResourceManager::instance().Instantiate("UI/Scenes", "GunModelPosForUI", node());
  GrowPanel::instance().Create(node()->Need("GrowPanel"));
  SEventSystem::Instance().Subscribe(EventID::REF_GROWUI, this, &GrowUI::TipsInit);
}

void GrowUI::OnOpen() {
  // Talents or money may have changed since the last visit, so even the same page is drawn anew.
  cur_gunid_ = 0;
  for (GunTab& tab : gun_tabs_) tab.carousel.SetGuns();
  // Has to run before a tab is opened, because ShowGunTab picks its page by the best gun found
  // here.
  TipsInit();
  OpenGunsType();
  ClickUpGrade();
  UISystem::assetsui().ShowAddBtn(true);
  GuideSystem::instance().ReportMoment(FunnelMoment::GrowthOpened);
}

// The main camera rests while the screen is open; OnClose has to switch it on again.
void GrowUI::OnOpenComplete() { Game::instance().mainCamera()->SetEnabled(false); }

void GrowUI::OnClose() { Game::instance().mainCamera()->SetEnabled(true); }

void GrowUI::ClosePanel() {
  GunSystem::instance().ClearNotEquipCacheGunModel();
  ShowGunModel::instance().KillAnim();
  ResetModelRotate();
  UISystem::mainui().ShowStartUI();
}

void GrowUI::ClickUpGrade() {
  for (const TabGate& gate : kTabGates) {
    const Handle<Toggle> toggle = ToggleOf(node(), gate);
    const NodeRef cover = toggle->node().Need(gate.name + "Unlock");
    toggle->interactable = gate.IsOpen();
    cover->SetActive(!gate.IsOpen());
    // The cover names the player level at which the tab's guide is due. Open tabs are skipped, as
    // they may have no guide to ask.
    if (!gate.IsOpen()) SetText(cover->Need("needNum"), ToText(gate.Guide().level));
  }
}

// Chooses the tab to start on: the type of the gun in hand, or the first tab if none matches. A
// request for the health overrides both and is cleared as it is read, so it holds for one opening.
void GrowUI::OpenGunsType() {
  const EnumGunType typeInHand = GunSystem::instance().GetGunType(Archive::Instance().activeGun->id);
  Handle<Toggle> first = gun_tabs_.front().toggle;
  for (const GunTab& tab : gun_tabs_) {
    if (tab.type == typeInHand) first = tab.toggle;
  }
  if (std::exchange(GrowPanel::instance().isShowHealth, false)) first = life_toggle_;

  // Switching a toggle on presses it.
  first->IsOn() ? OnToggleBtnClick(first) : first->SetOn(true);
}

void GrowUI::OnToggleBtnClick(Handle<Toggle> toggle) {
  for (const TabGate& gate : kTabGates) {
    // A closed tab prepares no view and changes no gun, but the panels are still brought in line
    // with the toggles.
    if (ToggleOf(node(), gate) == toggle && !gate.IsOpen()) return SetToggleBtn();
  }
  for (GunTab& tab : gun_tabs_) {
    if (tab.toggle == toggle) ShowGunTab(tab);
  }
  if (toggle == sec_toggle_) {
    GrowPanel::instance().MoveSec();
    LeaveGuns(AudioID::SOUND_SECONDARYWEAPONCHANGE01);
  } else if (toggle == life_toggle_) {
    GrowPanel::instance().SetHpPanel();
    LeaveGuns(AudioID::SOUND_RECOVER01);
  }
  SetToggleBtn();
}

// Turning to a type also puts its equipped gun in the player's hand. The carousel then opens on
// the best new gun if it can be bought right now, and otherwise on the equipped one.
void GrowUI::ShowGunTab(GunTab& tab) {
  GunSystem& guns = GunSystem::instance();
  tab.carousel.SetGuns();
  const GunBase* equipped = guns.GetEquipGunByType(tab.type);
  // Null means that no gun of this type is equipped, and 0 then stands in for the id.
  const int equippedId = equipped ? equipped->config().ID : 0;
  if (equipped) {
    guns.EquipGun(equippedId);
    guns.TakeOutGun(equippedId);
  }
  tab.carousel.Open(guns.CanUnlockGun(tab.bestUnlock) ? tab.bestUnlock : equippedId);
  talent_btn_->SetActive(Archive::Instance().GetGuideData(EnumNoviceGuideID::TalentGuide)->isPass);
}

void GrowUI::LeaveGuns(int sound) {
  PlaySound(sound);
  ResetModelRotate();
  // The talent button goes with the gun tabs. ShowGunTab brings it back once the talent guide is
  // passed.
  talent_btn_->SetActive(false);
}

// Works everything out from the toggles and the lists, not from the tab last pressed, so it can be
// called again at any time.
void GrowUI::SetToggleBtn() {
  bool isGunShown = false;
  for (const GunTab& tab : gun_tabs_) {
    tab.carousel.panel()->SetActive(tab.toggle->IsOn());
    // A type without a gun has nothing to show below its empty list.
    isGunShown |= tab.toggle->IsOn() && !tab.carousel.IsEmpty();
  }
  node()->Need("GrowPanel/GunPanel")->SetActive(isGunShown);
  node()->Need("GrowPanel/SecPanel")->SetActive(sec_toggle_->IsOn());
  node()->Need("GrowPanel/HpPanel")->SetActive(life_toggle_->IsOn());
  RefTips();
}

void GrowUI::SetGunIcon() const {
  for (const auto& gun : Archive::Instance().equipGuns) ChangeIcon(gun->id);
}

void GrowUI::ChangeIcon(int gunid) const {
  const GunConfig& gun = *ConfigManager::gun_configs.GetData(gunid);
  for (const GunTab& tab : gun_tabs_) {
    if (tab.type == gun.TypeID) SetNativeIcon(tab.toggle->node().Need<Image>("Icon"), gun.IconPath, gun.Icon);
  }
}

void GrowUI::ChangeGun(const GunCarousel& carousel, GunGrow& page) {
  if (page.GunId == cur_gunid_) return;
  // Must come before the new id is stored, since it sets cur_gunid_ to 0. The other way round, the
  // check above would never recognise the page and would draw it again on every report.
  ResetModelRotate();
  cur_gunid_ = page.GunId;
  page.OnSelect();
  carousel.RefDotState(cur_gunid_);
}

void GrowUI::ResetModelRotate() {
  // No page has the id 0, so the next page reported is drawn even if it shows the same gun as
  // before.
  cur_gunid_ = 0;
  SEventSystem::Instance().Publish(EventID::ON_RESET_GUN_POS);
}

void GrowUI::TipsInit() {
  // The badges and the listeners to REF_GUN_TIPS use these results, so the search goes first.
  GrowBestGuns();
  RefTips();
  for (const GunTab& tab : gun_tabs_) tab.carousel.RefDotState(Archive::Instance().activeGun->id);
}

void GrowUI::GrowBestGuns() {
  for (GunTab& tab : gun_tabs_) {
    tab.bestGrow = GunSystem::instance().OwnBestGun(tab.type, false);
    tab.bestUnlock = GunSystem::instance().UnlockBestGun(tab.type);
  }
  // Sent after the loop, so that no listener sees new ids for one type beside old ones for
  // another.
  SEventSystem::Instance().Publish(EventID::REF_GUN_TIPS);
}

void GrowUI::RefTips() {
  for (const GunTab& tab : gun_tabs_) {
    ShowUnlockBadges(&tab.toggle->node(), tab.bestUnlock);
    // The best gun to upgrade earns a badge only if the upgrade is possible now.
    tab.toggle->node().Need("upTips")->SetActive(GunSystem::instance().CanUpgradeGun(tab.bestGrow));
  }
  life_toggle_->node().Need("upTips")->SetActive(GrowPanel::LifeCanUpgrade());
}

void GrowUI::OnTrialTips() const {
  const bool isEquipped = EquipTrialGuns();
  for (const GunTab& tab : gun_tabs_) {
    // The type is looked up only while the trial gun is equipped. Every tab is written, so an old
    // mark goes away in the same pass.
    const bool isMarked =
        isEquipped && GunSystem::instance().GetGunType(Archive::Instance().trialID) == tab.type;
    tab.toggle->node().Need("trialTips")->SetActive(isMarked);
  }
}

bool GrowUI::EquipTrialGuns() { return GunSystem::instance().IsGunEquipped(Archive::Instance().trialID); }

void GrowUI::OnTalentBtnLongPress() {
  // Tells the click that comes with the release that this press has been dealt with.
  is_press_ = true;
  UISystem::mainui().ShowTalentUI();
}

void GrowUI::OnTalentBtnClickUp() {
  // Swallows the click that ends a long press and clears the flag, so that the next short click
  // opens the overview.
  if (std::exchange(is_press_, false)) return;
  TalentOverview::instance().Open();
  PlaySound(AudioID::SOUND_CLICK04);
}

}  // namespace tolvane
