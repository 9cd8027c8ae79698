#pragma once

#include <string>

#include "engine/core/handle.h"
#include "framework/core/singleton.h"
#include "game/base.h"

namespace tolvane {

class GunBase;
class GunGrow;
enum class EnumSecType;

// The three views of the growth screen, which do all its selling: a gun, the secondary weapons and the
// health. Each view has a source file of its own.
class GrowPanel : public Singleton<GrowPanel> {
 public:
  void Create(NodeRef root);

  void SetGunPanel(Handle<GunGrow> page);
  // Turns to the secondary weapon in use.
  void MoveSec();
  void SetHpPanel();

  static bool LifeCanUpgrade();
  // "Lv. 2/5" or "MAX", with colour tags. A maximum of 100 or more is left out.
  static std::string GetLevelString(int curLevel, int maxLevel);

  // Leaves the node out of sight unless there is a `value` to show.
  static void HideObj(NodeRef node, float value);

  bool isShowHealth = false;  // the growth screen's next opening starts on the health

 private:
  void OnRefGrowUI();
  // The burst and the sound of a purchase.
  void PlayEffect() const;
  // Shows `value`, counting up to it from `from` after an upgrade.
  static void ShowAmount(NodeRef text, int from, int value, bool isCounting);
  static void FillMark(NodeRef mark);
  static void SetMark(NodeRef mark, bool isFull);

  void CreateGunView();
  void ShowAttack(const GunBase& gun, bool hasNextLevel);
  void ShowStats(const GunBase& gun) const;
  void ShowSpecific(GunBase& gun) const;
  void ShowGunOffer(const GunBase& gun) const;
  void RefPanelTips(const GunBase& gun) const;
  void ShowSideHint(NodeRef hint, int step, int bestUnlock) const;
  bool ShowRedPoint(int BestUpID, int BestUnlockID) const;
  void OnGunTypeClick();
  void OnClickGunUpdateBtn();
  // Takes the price; `isUnlock` says that the gun is owned already, and is upgraded.
  void ShowGunUpGrade(bool isUnlock);

  void CreateSecView();
  void ChangeSec(int page);
  void SetSecPanel();
  void OnClickSecBuyBtn();
  void OnSecTypeClick();

  void CreateHpView();
  void OnClickHpUpdateBtn();
  void ShowHpUpGrade();

  NodeRef upgrade_effect_, unlock_effect_;
  NodeRef gun_title_, gun_args_, sec_panel_, hp_panel_;
  Handle<GunGrow> cur_gun_;  // none until a page has been selected
  int cur_id_ = 0;
  EnumSecType cur_sec_type_{};
  // From an upgrade to its redraw, which counts up from cache_value_.
  bool is_guns_up_ = false, is_hp_up_ = false;
  int cache_value_ = 0;
};

}  // namespace tolvane
