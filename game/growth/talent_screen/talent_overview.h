#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "framework/core/singleton.h"
#include "game/core/config/rows/gun_config.h"

namespace tolvane {

class Talent;

// One row of the overview.
class TalentOverviewItem {
 public:
  void Create(NodeRef root) { item_obj_ = root; }
  void SetData(const Talent& talent) const;

 private:
  NodeRef item_obj_;
};

// The popup that lists the talents of the gun type in hand.
class TalentOverview : public Singleton<TalentOverview> {
 public:
  void Create(NodeRef root);
  void Open();
  void ClosePanel();

 private:
  static std::string GetTitleText(EnumGunType type);
  void SetPanel(EnumGunType type) const;

  NodeRef talent_overview_;
  std::vector<TalentOverviewItem> item_list_;
};

}  // namespace tolvane
