/*
 * Runs the page buttons from one table that pairs each with its opening level, page and sound, so
 * binding, locking and switching them are loops over it. Create must come first, as it finds the
 * node under which the other methods look up their buttons. A tap compares the levels afresh,
 * while the lock signs and marks change just when MenuBtnInit and CheckTips are called.
 */
#include "game/screens/home/home_menu.h"

#include "game/core/archive/archive.h"
#include "game/core/archive/record_clock.h"
#include "game/core/config/global_config.h"
#include "game/daily/tasks/task_manager.h"
#include "game/growth/talents/talent_tree.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

// Without an active gun the type is looked up for id 0. A type with no case here gives kNoSound,
// which OpenPage takes as silence.
int ActiveGunSound() {
  const auto& gun = Archive::Instance().activeGun;
  switch (GunSystem::instance().GetGunType(gun ? gun->id : 0)) {
    case EnumGunType::HandGun:
      return AudioID::SOUND_PISTOLCHANGE01;
    case EnumGunType::AssaultRifle:
      return AudioID::SOUND_MACHINECHANGE01;
    case EnumGunType::ShotGun:
      return AudioID::SOUND_SCATTERCHANGE01;
    default:
      return kNoSound;
  }
}

struct MenuEntry {
  std::string_view button;
  // A reference, so the level is read at each check and not when the table is built.
  const int& openLevel;
  void (MainUI::*show)();
  int (*sound)();
};

const MenuEntry kMenuEntries[] = {
    {"TaskBtn", GlobalConfig::TASK_OPEN, &MainUI::ShowTaskUI, [] { return AudioID::SOUND_TASKUI; }},
    {"TalentBtn", GlobalConfig::TALENT_OPEN, &MainUI::ShowTalentUI, [] { return AudioID::SOUND_TALENTUI; }},
    {"GrowBtn", GlobalConfig::GROW_OPEN, &MainUI::ShowGrowUI, ActiveGunSound},
    {"ShopBtn", GlobalConfig::SHOP_OPEN, &MainUI::ShowShopUI, [] { return AudioID::SOUND_SHOPUI; }},
};

bool IsLocked(const MenuEntry& entry) { return Archive::Instance().level < entry.openLevel; }

void OpenPage(const MenuEntry& entry) {
  // A locked button still takes the tap, and answers with the level it needs.
  if (IsLocked(entry)) return Refuse(Localized("TASK_OPEN", entry.openLevel));
  if (const int sound = entry.sound(); sound != kNoSound) PlaySound(sound);
  (UISystem::mainui().*entry.show)();
}

// What a page has for sale.
struct Wares {
  bool canUpgrade = false, canUnlock = false;
  bool isLevelMet = false;  // for something still locked, affordable or not

  void ShowOn(NodeRef button) const {
    button->Need("upTips")->SetActive(canUpgrade);
    button->Need("newTips")->SetActive(canUnlock);
    // Gives way to "newTips": with the level met, a page shows this mark while nothing can be
    // unlocked yet, and the other once something can.
    button->Need("lockNewTips")->SetActive(isLevelMet && !canUnlock);
  }
};

}  // namespace

void HomeMenu::Create(const UIBase& screen) {
  buttons_ = screen.node()->Need("Menu/Btn");
  for (const MenuEntry& entry : kMenuEntries) {
    // The entry can be held by reference because the table lasts as long as the program.
    BindButton(buttons_->Need(entry.button), [&entry] { OpenPage(entry); });
  }
}

void HomeMenu::MenuBtnInit() {
  for (const MenuEntry& entry : kMenuEntries) {
    const NodeRef button = buttons_->Need(entry.button);
    button->Need("isOn")->SetActive(false);
    button->Need("locked")->SetActive(IsLocked(entry));
  }
}

void HomeMenu::SetLive(bool isLive) {
  for (const MenuEntry& entry : kMenuEntries) buttons_->Need<Button>(entry.button)->interactable = isLive;
}

void HomeMenu::CheckTips() {
  CheckGrowTips();
  CheckTalentTips();
  CheckTaskTips();
}

void HomeMenu::CheckGrowTips() {
  const GunSystem& guns = GunSystem::instance();
  Wares wares;
  for (const EnumGunType type : {EnumGunType::HandGun, EnumGunType::AssaultRifle, EnumGunType::ShotGun}) {
    // An id of 0 means there is no such gun. The flags add up over the three types, so one gun is
    // enough to light a mark.
    if (const int owned = guns.OwnBestGun(type, false)) wares.canUpgrade |= guns.CanUpgradeGun(owned);
    if (const int next = guns.UnlockBestGun(type)) {
      wares.canUnlock |= guns.CanUnlockGun(next);
      wares.isLevelMet |= guns.LevelUnlockGun(next);
    }
  }
  wares.ShowOn(buttons_->Need("GrowBtn"));
}

void HomeMenu::CheckTalentTips() {
  const TalentTree& tree = TalentTree::instance();
  Wares wares;
  // Until the talent guide is passed the flags stay false, and ShowOn then clears marks left from
  // before.
  if (Archive::Instance().GetGuideData(EnumNoviceGuideID::TalentGuide)->isPass) {
    for (const Talent* talent : tree.GetAllTalentList()) {
      const int id = talent->configId();
      if (talent->isUnlocked()) {
        wares.canUpgrade |= tree.UpgradeEnough(id);
      } else {
        wares.canUnlock |= tree.UnlockEnough(id);
        wares.isLevelMet |= tree.LevelEnough(id);
      }
    }
  }
  wares.ShowOn(buttons_->Need("TalentBtn"));
}

void HomeMenu::CheckTaskTips() {
  Archive& archive = Archive::Instance();
  // Below the opening level both marks are off, whatever waits on the page.
  const bool isOpen = archive.level >= GlobalConfig::TASK_OPEN;
  const bool hasNews = !archive.unlockTaskFirstShowDict.empty() || RecordClock::IsLaterDay(archive.loginDate);
  buttons_->Need("TaskBtn/upTips")->SetActive(isOpen && TaskManager::instance().HasRewardWaiting());
  buttons_->Need("TaskBtn/newTips")->SetActive(isOpen && hasNews);
}

}  // namespace tolvane
