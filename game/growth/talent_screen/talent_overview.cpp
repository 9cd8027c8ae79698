/*
 * Lists the talents of the active gun's type in a popup. Create copies a fixed set of rows from a
 * template once, and Open refills those same rows, so Create has to come first. Each row takes its
 * colours, icon and texts from whether its talent is unlocked.
 */
#include "game/growth/talent_screen/talent_overview.h"

#include "game/core/archive/archive.h"
#include "game/growth/talent_screen/talent_look.h"
#include "game/growth/talents/talent_tree.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

// The colours are tags within the text, written as red, green, blue and alpha. The text put into
// {0} is localized beforehand.
constexpr char kLockedName[] = "<color=#EAEAEAFF>{0}</color>";
constexpr char kUnlockedName[] = "<color=#35E5FFFF>{0}</color>";
constexpr char kRowLevel[] = "<color=#FFBA48FF>{0}</color> <color=#FFFFFFFF>{1}</color>";
constexpr char kRowMaxLevel[] = "<color=#B3B1B0FF>{0}</color>";
constexpr char kLockedDescription[] = "<color=#D7D7D7FF>{0}</color>";

std::string RowLevelText(const Talent& talent) {
  if (!talent.isUnlocked()) return "";
  // At level 3 of 5 the row shows the "GUN_LV" word and 3 in two colours; at 5 of 5 it shows "MAX"
  // alone.
  if (talent.level() >= talent.config().MaxLevel) return FormatText(kRowMaxLevel, Localized("MAX"));
  return FormatText(kRowLevel, Localized("GUN_LV"), talent.level());
}

}  // namespace

void TalentOverviewItem::SetData(const Talent& talent) const {
  const bool isUnlocked = talent.isUnlocked();
  const std::string description = TalentDescription(talent);
  item_obj_->Need("unlock")->SetActive(isUnlocked);
  item_obj_->Need("lock")->SetActive(!isUnlocked);
  ShowTalentIcon(item_obj_->Need("icon"), talent, !isUnlocked);
  SetText(item_obj_->Need("name"),
          FormatText(isUnlocked ? kUnlockedName : kLockedName, Localized(talent.config().Name)));
  // An unlocked talent's description goes in without a tag, so it keeps the label's own colour.
  SetText(item_obj_->Need("des"), isUnlocked ? description : FormatText(kLockedDescription, description));
  SetText(item_obj_->Need("level"), RowLevelText(talent));
}

void TalentOverview::Create(NodeRef root) {
  talent_overview_ = root;
  BindButton(root->Need("Close"), [this] { ClosePanel(); });
  const NodeRef row = root->Need("Panel/Details/item"), grid = root->Need("Panel/Details/Grid");
  for (int i = 1; i <= kTalentsPerType; ++i) {
    item_list_.emplace_back().Create(AddRow(row, grid, FormatText("item_{0}", i)));
  }
  // The template is no row of its own and must not show beside its copies.
  row->SetActive(false);
}

void TalentOverview::Open() {
  // The type is read anew at each opening, so the popup follows a change of gun. There must be an
  // active gun.
  const EnumGunType type = GunSystem::instance().GetGunType(Archive::Instance().activeGun->id);
  ShowGunTypeIcon(talent_overview_->Need("Panel/Title/icon"), type);
  SetText(talent_overview_->Need("Panel/Title/txt"), GetTitleText(type));
  SetPanel(type);
  OpenPopup(talent_overview_);
}

void TalentOverview::ClosePanel() { ClosePopup(talent_overview_); }

std::string TalentOverview::GetTitleText(EnumGunType type) {
  switch (type) {
    case EnumGunType::HandGun:
      return Localized("GUN_PISTOL_DESCRIBE");
    case EnumGunType::AssaultRifle:
      return Localized("GUN_MACHINE_DESCRIBE");
    case EnumGunType::ShotGun:
      return Localized("GUN_SCATTER_DESCRIBE");
    default:
      // A type without a title still opens, with the title left blank.
      return "";
  }
}

void TalentOverview::SetPanel(EnumGunType type) const {
  const std::vector<Talent*> talents = TalentTree::instance().GetTalentListByGunType(type);
  // Stops at the shorter of the two lists: of eight talents, the first six would show. Rows beyond
  // the type's talents are not touched, so a type needs six to refill them all.
  for (std::size_t i = 0; i < talents.size() && i < item_list_.size(); ++i)
    item_list_[i].SetData(*talents[i]);
}

}  // namespace tolvane
