#include "game/growth/talent_screen/talent_ui.h"

#include "engine/render/camera.h"
#include "game/core/flow/game.h"
#include "game/growth/talent_screen/talent_panel.h"
#include "game/growth/talent_screen/tree_panel.h"
#include "game/growth/talents/talent_tree.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/store/assets_ui.h"

namespace tolvane {

void TalentUI::OnCreate() {
  BindButton(node()->Need("ReturnBtn/btn"), ClosePanel, AudioID::SOUND_CLICK03);
  TalentPanel::instance().Create(node()->Need("TalentPanel"));
  TreePanel::instance().Create(node()->Need("TreePanel"));
  SEventSystem::Instance().Subscribe(EventID::REF_TALENTUI, [] { OnRefTalentUI(); });
}

void TalentUI::OnOpen() {
  TalentPanel::instance().Open();
  UISystem::assetsui().ShowAddBtn(true);
}

void TalentUI::OnOpenComplete() { Game::instance().mainCamera()->SetEnabled(false); }

void TalentUI::OnClose() { Game::instance().mainCamera()->SetEnabled(true); }

void TalentUI::OnRefTalentUI() {
  const int talentID = TalentPanel::instance().openTalentID;
  if (talentID == TalentPanel::kNoTalent) return;
  const EnumGunType type = TalentTree::instance().GetTalentTypeID(talentID);
  SEventSystem::Instance().Publish(EventID::REF_TALENT_ITEM_DATA, talentID);
  SEventSystem::Instance().Publish(EventID::REF_TALENT_TYPE_DATA, static_cast<int>(type));
}

void TalentUI::ClosePanel() {
  MainUI& router = UISystem::mainui();
  router.lastOpenUI == EnumOpenUI::GrowUI ? router.ShowGrowUI() : router.ShowStartUI();
}

}  // namespace tolvane
