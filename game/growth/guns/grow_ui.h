#pragma once

#include <array>

#include "framework/presentation/panels/ui_base.h"
#include "game/growth/guns/gun_carousel.h"

namespace engine {
class Toggle;
}

namespace tolvane {

// The weapon growth screen: a tab and a carousel for each gun type, and tabs for the secondary weapons and
// the health. It chooses what is shown and points at the best purchases; GrowPanel does the selling.
class GrowUI : public UIBase {
 public:
  // The type's best owned gun, and the best one that the player's level lets him buy; 0 for none. Both are
  // as of the last opening or "refresh_growui".
  int BestUpgrade(EnumGunType type) const { return GunTabOf(type).bestGrow; }
  int BestUnlock(EnumGunType type) const { return GunTabOf(type).bestUnlock; }

  // Puts the equipped guns' own pictures on their tabs, in place of the types' symbols.
  void SetGunIcon() const;
  // Marks the tab of the lent gun's type while that gun is equipped.
  void OnTrialTips() const;

  // A child for each gun, placed as that gun stands on its page.
  NodeRef GunModelPosForUI;

 private:
  struct GunTab {
    EnumGunType type{};
    Handle<Toggle> toggle;
    GunCarousel carousel;
    int bestGrow = 0, bestUnlock = 0;
  };

  void OnCreate() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnClose() override;
  void ClosePanel();

  // Tabs
  void ClickUpGrade();
  void OpenGunsType();
  void OnToggleBtnClick(Handle<Toggle> toggle);
  void ShowGunTab(GunTab& tab);
  void LeaveGuns(int sound);
  void SetToggleBtn();
  void ChangeIcon(int gunid) const;
  const GunTab& GunTabOf(EnumGunType type) const { return gun_tabs_.at(static_cast<int>(type) - 1); }

  // Pages and hints
  void ChangeGun(const GunCarousel& carousel, GunGrow& page);
  void ResetModelRotate();
  void TipsInit();
  void GrowBestGuns();
  void RefTips();
  static bool EquipTrialGuns();

  // The talent button
  void OnTalentBtnClickDown() { is_press_ = false; }
  void OnTalentBtnLongPress();
  void OnTalentBtnClickUp();

  std::array<GunTab, 3> gun_tabs_;
  Handle<Toggle> sec_toggle_, life_toggle_;
  NodeRef talent_btn_;
  int cur_gunid_ = 0;      // of the selected page; 0 for none
  bool is_press_ = false;  // the talent button's press has become a long one
};

}  // namespace tolvane
