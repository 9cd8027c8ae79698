#pragma once

#include <array>

#include "engine/core/handle.h"
#include "framework/core/singleton.h"
#include "game/core/config/rows/gun_config.h"

namespace tolvane {

class Talent;

// The markers of one tab of the talent screen.
class TalentType {
 public:
  void Create(NodeRef root);
  void SetSelected(bool isSelected) const;
  // None show before the talent guide has been passed.
  void CheckTalentTips(EnumGunType type) const;

 private:
  NodeRef root_;
};

// The talent screen's tabs and its detail area, where the chosen talent is unlocked or upgraded for diamonds.
class TalentPanel : public Singleton<TalentPanel> {
 public:
  void Create(NodeRef root);
  void Open();

  // Null before the first showing, and while a chain without talents shows.
  const Talent* curTalent() const { return cur_talent_; }

  static constexpr int kNoTalent = 0;
  int openTalentID = kNoTalent;  // shown now, or to open with

 private:
  void OnClickTalentType(EnumGunType type, bool forceRef);
  void CheckTalentTips() const;
  void SetPanel(int talentID);
  void ShowOffer() const;
  void OnClickTalentUpgrade();
  // A locked talent names its price only once its predecessor is unlocked.
  static bool isShowDiamond(const Talent& talent);

  NodeRef args_;
  std::array<TalentType, 3> tabs_;
  EnumGunType talent_type_{};
  const Talent* cur_talent_ = nullptr;
};

}  // namespace tolvane
