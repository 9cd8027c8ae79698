/*
 * Builds a pager for one gun type and reports the page it rests on. SetGuns walks the gun table
 * and adds a page and a dot where one is lacking, so a pager's page number is also the index into
 * pages_. Create has to run first, because the rest relies on its nodes, type and prefix.
 */
#include "game/growth/guns/gun_carousel.h"

#include <algorithm>

#include "engine/ui/grid_layout.h"
#include "engine/ui/rect.h"
#include "game/core/config/config_manager.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/scroll_page_tool.h"

namespace tolvane {

void FitPagesTo(NodeRef pager) {
  constexpr float kPageHeight = 1000;
  pager->Need<GridLayout>("Viewport/Content")->cell = {pager->Need<Rect>()->Width(), kPageHeight};
}

void GunCarousel::Create(NodeRef screen, EnumGunType type, std::string prefix,
                         std::function<void(GunGrow&)> onPage) {
  screen_ = screen;
  type_ = type;
  prefix_ = std::move(prefix);
  panel_ = screen->Need(prefix_ + "Panel");
  FitPagesTo(panel_);
  // The callback keeps this pointer, so the carousel must not move or be copied elsewhere after
  // Create.
  panel_->Need<ScrollPageTool>()->OnChangePage = [this, onPage](int page) { onPage(*pages_.at(page)); };
}

void GunCarousel::SetGuns() {
  std::size_t page = 0;
  for (const GunConfig& gun : ConfigManager::gun_configs.GetDatas()) {
    if (gun.TypeID != type_) continue;
    // Guns and pages are matched by position: with two pages made, the type's third gun finds page
    // equal to the size, 2, and gets a new one. Reordering the table would hand pages to other
    // guns.
    if (page == pages_.size()) AddPage(gun.ID);
    pages_[page++]->SetData(gun.ID);
  }
}

void GunCarousel::AddPage(int gunID) {
  const NodeRef page = AddRow(screen_->Need("gunItem"), panel_->Need("Viewport/Content"),
                              FormatText("{0}_{1}", prefix_, gunID));
  pages_.emplace_back(page->Need<GunGrow>())->Create();

  const NodeRef dot =
      AddRow(screen_->Need("dot"), panel_->Need("Dot"), FormatText("{0}_Dot_{1}", prefix_, gunID));
  dots_.emplace_back().Create(dot, gunID);
}

void GunCarousel::Open(int gunID) const {
  const auto page = std::ranges::find_if(pages_, [gunID](Handle<GunGrow> p) { return p->GunId == gunID; });
  panel_->Need<ScrollPageTool>()->Open(page == pages_.end() ? 0 : static_cast<int>(page - pages_.begin()));
}

void GunCarousel::RefDotState(int gunID) const {
  for (const GunDotState& dot : dots_) dot.SetState(gunID);
}

}  // namespace tolvane
