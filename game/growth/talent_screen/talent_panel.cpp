/*
 * Sells talents for diamonds. Open picks the gun type of the remembered talent, and
 * OnClickTalentType switches the tree and the tabs to it. An event then brings the chosen talent
 * to SetPanel, which remembers it, fills in the details and lets ShowOffer draw the price and
 * button. A press on that button checks the rules again, pays, raises the talent, and redraws tabs
 * and details.
 */
#include "game/growth/talent_screen/talent_panel.h"

#include "game/core/archive/archive.h"
#include "game/growth/guns/grow_panel.h"
#include "game/growth/purchase_widgets.h"
#include "game/growth/talent_screen/talent_look.h"
#include "game/growth/talent_screen/tree_panel.h"
#include "game/growth/talents/talent_tree.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/format_number.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"
#include "game/store/assets_ui.h"

namespace tolvane {
namespace {

// The order must follow TalentTypeIndex, which gives hand gun 0, assault rifle 1 and shotgun 2.
constexpr const char* kTabPaths[] = {"Tab/HGBtn", "Tab/ARBtn", "Tab/SGBtn"};

int PriceOf(const Talent& talent) {
  // An unlocked talent's price stands in the row of its present level, a locked one's in its own
  // row. The result thus changes as soon as the talent is bought.
  return talent.isUnlocked() ? talent.levelConfig().UpgradeDiamond : talent.config().LockDiamond;
}

bool CanBuy(const Talent& talent) {
  const TalentTree& tree = TalentTree::instance();
  return talent.isUnlocked() ? tree.UpgradeEnough(talent.configId()) : tree.UnlockEnough(talent.configId());
}

// The first rule that is not met.
std::string RefusalOf(const Talent& talent) {
  // Call this only when CanBuy is false, because lack of diamonds is what remains when no other
  // rule fails. A talent for level 8 gives a level 5 player the level message, even if he has no
  // diamonds either.
  const TalentTree& tree = TalentTree::instance();
  if (!talent.isUnlocked()) {
    if (!tree.LevelEnough(talent.configId())) return Localized("TASK_OPEN", talent.config().LockLevel);
    if (!tree.LastTalentEnough(talent.configId())) return Localized("TALENT_NOT_ENOUGH");
  }
  return Localized("DIAMOND_NOT_ENOUGH");
}

}  // namespace

void TalentType::Create(NodeRef root) {
  root_ = root;
  UIEffect::instance().Show(root->Need("isOn"), "eff_kj_dianji");
}

void TalentType::SetSelected(bool isSelected) const { root_->Need("isOn")->SetActive(isSelected); }

void TalentType::CheckTalentTips(EnumGunType type) const {
  const TalentTree& tree = TalentTree::instance();
  bool canUpgrade = false, canUnlock = false, isInReach = false;
  // Until the talent guide is passed, the flags stay false and the tab shows no badge.
  if (Archive::Instance().GetGuideData(EnumNoviceGuideID::TalentGuide)->isPass) {
    for (const Talent* talent : tree.GetTalentListByGunType(type)) {
      (talent->isUnlocked() ? canUpgrade : canUnlock) |= CanBuy(*talent);
      // This looks at the level alone. "lockNewTips" therefore means that some locked talent is
      // allowed by level while none can be bought yet.
      isInReach |= !talent->isUnlocked() && tree.LevelEnough(talent->configId());
    }
  }
  root_->Need("upTips")->SetActive(canUpgrade);
  root_->Need("newTips")->SetActive(canUnlock);
  root_->Need("lockNewTips")->SetActive(isInReach && !canUnlock);
}

void TalentPanel::Create(NodeRef root) {
  for (const EnumGunType type : kTalentGunTypes) {
    const NodeRef tab = root->Need(kTabPaths[TalentTypeIndex(type)]);
    BindButton(tab, [this, type] { OnClickTalentType(type, false); });
    tabs_[TalentTypeIndex(type)].Create(tab);
  }
  args_ = root->Need("Args");
  BindButton(args_->Need("option/upBtn/btn"), [this] { OnClickTalentUpgrade(); });
  BindButton(args_->Need("option/viewAD/btn"), [] { UISystem::assetsui().ShowAdDiamonds(); });
  AddRedDotPulse(args_->Need("option/upBtn/btn"));
  SEventSystem::Instance().Subscribe(EventID::REF_TALENT_ITEM_DATA, this, &TalentPanel::SetPanel);
  // The type sent with the event is ignored and all tabs are checked, because they share the
  // diamonds: a purchase on one tab can put a talent on another out of reach.
  SEventSystem::Instance().Subscribe(EventID::REF_TALENT_TYPE_DATA, [this](int) { CheckTalentTips(); });
}

void TalentPanel::Open() {
  const Talent* talent = openTalentID != kNoTalent ? TalentTree::instance().GetTalent(openTalentID) : nullptr;
  // The refresh is forced, since the type is often the one shown last time and would otherwise be
  // skipped. An id that finds no talent falls back to the hand gun.
  OnClickTalentType(talent ? talent->config().GunType : EnumGunType::HandGun, true);
}

void TalentPanel::OnClickTalentType(EnumGunType type, bool forceRef) {
  if (type == talent_type_ && !forceRef) return;
  talent_type_ = type;
  TreePanel::instance().Switch(type);
  for (const EnumGunType tab : kTalentGunTypes) tabs_[TalentTypeIndex(tab)].SetSelected(tab == type);
  CheckTalentTips();
  PlaySound(AudioID::SOUND_CLICK01);
}

void TalentPanel::CheckTalentTips() const {
  for (const EnumGunType type : kTalentGunTypes) tabs_[TalentTypeIndex(type)].CheckTalentTips(type);
}

void TalentPanel::SetPanel(int talentID) {
  // Remembered so that the next Open returns to this talent's tab.
  openTalentID = talentID;
  cur_talent_ = TalentTree::instance().GetTalent(talentID);
  // Without a talent the details are hidden, and the null cur_talent_ also makes the buy button do
  // nothing.
  args_->SetActive(cur_talent_ != nullptr);
  if (!cur_talent_) return;
  const Talent& talent = *cur_talent_;
  ShowTalentIcon(args_->Need("name/icon/Image"), talent, false);
  SetText(args_->Need("name/txt"), Localized(talent.config().Name));
  SetText(args_->Need("description/txt"), TalentDescription(talent));
  SetText(args_->Need("option/level"), GrowPanel::GetLevelString(talent.level(), talent.config().MaxLevel));

  const bool isMax = talent.level() >= talent.config().MaxLevel;
  for (const char* group : {"option/upBtn", "option/value", "option/viewAD"})
    args_->Need(group)->SetActive(!isMax);
  // Has to follow the loop above, which switches all three groups on; ShowOffer then hides the
  // price or the video again where they don't apply. At the highest level there is nothing to
  // offer.
  if (!isMax) ShowOffer();
}

void TalentPanel::ShowOffer() const {
  const Talent& talent = *cur_talent_;
  const bool isUnlocked = talent.isUnlocked();
  const bool isInReach = isUnlocked || TalentTree::instance().LevelEnough(talent.configId());
  // Diamonds alone decide the price's colour, while the button follows all the rules of CanBuy.
  // With 20 diamonds and a price of 50, the price is red and a talent in reach gets the video
  // offer.
  const bool canPay = Archive::Instance().diamond >= PriceOf(talent);

  const NodeRef option = args_->Need("option"), button = option->Need("upBtn/btn");
  // A locked talent hides its price until the talent before it meets the tree's condition.
  option->Need("value")->SetActive(isUnlocked || isShowDiamond(talent));
  SetText(option->Need("value/needDiamond/needNum"),
          FormatText("<color={0}>{1}</color>", canPay ? "#7AD6C9FF" : "#CF2727FF", PriceOf(talent)));
  ShowButtonLook(button, CanBuy(talent));
  button->Need("Tips")->SetActive(CanBuy(talent));
  // Below the needed level the button names that level instead of an action, as "Level 12" for a
  // LockLevel of 12.
  SetText(button->Need("BtnText"), isInReach ? Localized(isUnlocked ? "UPGRADE" : "UNLOCK")
                                             : NeededLevelText(talent.config().LockLevel));
  OfferVideo(option->Need("viewAD"), isInReach && !canPay,
             FormatNumber::SysConvert(UISystem::assetsui().ViewAdForDiamondValue()));
}

bool TalentPanel::isShowDiamond(const Talent& talent) {
  return TalentTree::instance().LastTalentEnough(talent.configId());
}

void TalentPanel::OnClickTalentUpgrade() {
  if (!cur_talent_) return;
  const Talent& talent = *cur_talent_;
  // The button takes presses in its off look too, so the rules are checked here and not left to
  // its appearance.
  if (!CanBuy(talent)) return Refuse(RefusalOf(talent));

  // The diamonds go first, so that the talent's save holds both.
  const int id = talent.configId();
  // The price must be read before the talent changes: if unlocking costs 30 and the first upgrade
  // 50, reading it afterwards would charge 50.
  Archive::Instance().ModDiamond(-PriceOf(talent), false);
  talent.isUnlocked() ? TalentTree::instance().TalentUpgrade(id) : TalentTree::instance().TalentUnlock(id);

  PlaySound(AudioID::SOUND_LEVELUP01);
  // Published after payment and purchase, so that the tabs count the new balance and level.
  SEventSystem::Instance().Publish(EventID::REF_TALENT_TYPE_DATA, static_cast<int>(talent.config().GunType));
  SetPanel(id);
  TreePanel::instance().GetTreeItem(id)->PlayEffect();
}

}  // namespace tolvane
