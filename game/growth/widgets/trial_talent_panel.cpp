/*
 * Runs the talent trial as a chain of callbacks. Open has the talent tree raise one gun type's
 * talents, and the tree's OnBuffComplete then calls SetPanel, which fills the panel and swaps the
 * gun model. The panel itself appears a moment later by timer, and its button closes it and calls
 * OnTrial. Create has to come first, since it builds the entries that each wave refills.
 */
#include "game/growth/widgets/trial_talent_panel.h"

#include "game/core/archive/archive.h"
#include "game/core/cameras/ui_camera.h"
#include "game/core/flow/game.h"
#include "game/growth/guns/show_gun_model.h"
#include "game/growth/talents/talent_tree.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr int kAttributeEntries = 4, kFunctionEntries = 2;
constexpr float kTrialWaitSeconds = 1;
constexpr Vec3 kTipOverEntry{0, 90, 0};

struct TriedType {
  EnumGunType type;
  std::string_view titleKey;
};

// Row order is wave order. If kWaves grew without a new row here, the added rows would be zeroed
// and have an empty title key.
constexpr TriedType kTriedTypes[TrialMaxTalent::kWaves] = {
    {EnumGunType::HandGun, "TRY_TALENT_TITLE_PISTOLGUN"},
    {EnumGunType::AssaultRifle, "TRY_TALENT_TITLE_MACHINEGUN"},
    {EnumGunType::ShotGun, "TRY_TALENT_TITLE_SCATTERGUN"},
};

const TriedType& TriedInWave(int wave) {
  // Waves count from 1 and rows from 0, so wave 2 gives the assault rifle. A wave outside the
  // range, such as 0 or 4, falls back to the first row.
  return kTriedTypes[wave >= 1 && wave <= TrialMaxTalent::kWaves ? wave - 1 : 0];
}

}  // namespace

EnumGunType TrialTalentPanel::SwitchWaveToGunType(int wave) { return TriedInWave(wave).type; }

void TrialTalentPanel::Create(NodeRef root) {
  trial_talent_panel_ = root;
  BindButton(root->Need("Panel/details/trialBtn"), [this] { OnClickBtn(); });
  CreateTalentItem();
  item_tips_.Create(root->Need("Panel/details/tips"));
  // The handler captures this object, so the panel must stay alive for as long as the talent tree
  // can call it.
  TalentTree::instance().OnBuffComplete = [this] { SetPanel(); };
  root->SetActive(false);
}

void TrialTalentPanel::CreateTalentItem() {
  const NodeRef details = trial_talent_panel_->Need("Panel/details");
  const NodeRef item = details->Need("talentItem");
  for (int i = 0; i < kAttributeEntries; ++i) {
    const NodeRef entry = attribute_list_.emplace_back(AddRow(item, details->Need("attribute"), "entry"));
    entry->Need("bg/ex")->SetActive(false);
    entry->Need<Text>("des")->color = Color{1, 1, 1, 1};
  }
  for (int i = 0; i < kFunctionEntries; ++i) {
    const NodeRef entry = function_list_.emplace_back(AddRow(item, details->Need("function"), "entry"));
    entry->Need("bg/normal")->SetActive(false);
    entry->Need("des/up")->SetActive(false);
  }
  item->SetActive(false);
}

void TrialTalentPanel::Open(int wave) {
  if (Archive::Instance().level != TrialMaxTalent::OpenLevel) return;
  if (wave > TrialMaxTalent::kWaves) return OnTrial();
  // Stored before the talents are raised, because SetPanel reads it when the tree reports back.
  monster_wave_ = wave;
  TalentTree::instance().TrialMaxTalent(SwitchWaveToGunType(wave));
}

void TrialTalentPanel::SetPanel() {
  const TriedType& tried = TriedInWave(monster_wave_);
  SetText(trial_talent_panel_->Need("Panel/bg/title"), Localized(tried.titleKey));
  // Without an equipped gun of the type the model stays as it is, but the title and entries are
  // still filled.
  if (GunBase* gun = GunSystem::instance().GetEquipGunByType(tried.type)) {
    gun->Reset();
    ShowGunModel::instance().ChangeModel(gun->config().ID);
  }
  FillEntries(tried.type);
  UICamera::instance().OpenUI();
  item_tips_.Hide();

  // A wait still running from an earlier call is dropped, so the panel is shown once, after the
  // latest one.
  show_timer_.Cancel();
  // The battle may end during the wait. The panel then stays hidden, and OnClosePanel takes down
  // the gun model that is already up.
  show_timer_ = Timer::After(kTrialWaitSeconds, [this] {
    Game::instance().isBattle ? trial_talent_panel_->SetActive(true) : OnClosePanel();
  });
}

// Talents beyond the entries are tried all the same, unseen.
void TrialTalentPanel::FillEntries(EnumGunType type) {
  int attributes = 0, functions = 0;
  for (const Talent* talent : TalentTree::instance().GetTalentListByGunType(type)) {
    if (talent->config().TalentType == EnumTalentType::ATTRIBUTE_TALENT && attributes < kAttributeEntries) {
      SetData(attribute_list_[attributes++], *talent);
    } else if (functions < kFunctionEntries) {
      SetData(function_list_[functions++], *talent);
    }
  }
}

void TrialTalentPanel::SetData(NodeRef entry, const Talent& talent) {
  entry->name = ToText(talent.configId());
  SetIcon(entry->Need<Image>("bg/icon"), talent.config().IconPath, talent.config().Icon);
  SetText(entry->Need("des"), Localized(talent.config().TryName));
  // Entries are reused from wave to wave; without the clearing, a press would also run the
  // handlers of earlier waves. The new handler holds the talent by reference, so the talent must
  // live as long as the entry can be pressed.
  entry->Need<Button>()->onClick.Clear();
  BindButton(entry, [this, entry, &talent] { OnShowTips(entry, talent); });
}

void TrialTalentPanel::OnShowTips(NodeRef entry, const Talent& talent) {
  item_tips_.ShowAt(entry, kTipOverEntry, Localized(talent.levelConfig().Desc));
}

void TrialTalentPanel::OnClickBtn() {
  // Of the ways to close the panel, this is the one that goes on to OnTrial. Cancel and the
  // timer's close outside a battle do not call it.
  OnClosePanel();
  OnTrial();
}

void TrialTalentPanel::Cancel() {
  // The timer counts as well as the panel, because during the wait the model is already up while
  // the panel is still inactive.
  if (!trial_talent_panel_ || (show_timer_.IsDone() && !trial_talent_panel_->IsActiveSelf())) return;
  show_timer_.Cancel();
  OnClosePanel();
}

void TrialTalentPanel::OnClosePanel() {
  ShowGunModel::instance().HideModel();
  ClosePopup(trial_talent_panel_);
}

}  // namespace tolvane
