#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/config/rows/gun_config.h"
#include "game/growth/guns/gun_grow.h"

namespace tolvane {

// The pages of one gun type on the growth screen, in table order, with their dots.
class GunCarousel {
 public:
  // `prefix` ("HG") begins the names of its panel, pages and dots. `onPage` hears every page that comes to
  // rest, also one that was there already.
  void Create(NodeRef screen, EnumGunType type, std::string prefix, std::function<void(GunGrow&)> onPage);

  // Makes the pages that are missing, and lets the others look for a new talent glow.
  void SetGuns();
  // Jumps to the gun's page, or to the first if it has none.
  void Open(int gunID) const;
  void RefDotState(int gunID) const;

  NodeRef panel() const { return panel_; }
  // True for a type without a gun, whose tab shows an empty list.
  bool IsEmpty() const { return pages_.empty(); }

 private:
  void AddPage(int gunID);

  NodeRef screen_, panel_;
  EnumGunType type_{};
  std::string prefix_;
  std::vector<Handle<GunGrow>> pages_;
  std::vector<GunDotState> dots_;
};

// Makes the cells of a pager as wide as the pager.
void FitPagesTo(NodeRef pager);

}  // namespace tolvane
