/*
 * Runs a carousel page from its model to its badges, and the dot below it. Create finds the node
 * that SetData then hangs the model on, and PlayEffect needs the model that LoadModel made. After
 * that, events drive the page: one stops and straightens the model, the other redraws the lock and
 * badges from the current gun state.
 */
#include "game/growth/guns/gun_grow.h"

#include "engine/motion/tween.h"
#include "engine/scene/define_component.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/layers.h"
#include "game/growth/guns/grow_panel.h"
#include "game/growth/guns/grow_ui.h"
#include "game/growth/guns/gun_display.h"
#include "game/growth/guns/show_gun_model.h"
#include "game/growth/purchase_widgets.h"
#include "game/player/guns/gun_system.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

DEFINE_COMPONENT(GunGrow, Component);

void GunGrow::Create() {
  model_pos_ = node().Need("modelPos");
  // Pages last as long as the process.
  SEventSystem::Instance().Subscribe(EventID::ON_RESET_GUN_POS, this, &GunGrow::OnResetPos);
  SEventSystem::Instance().Subscribe(EventID::REF_GUN_TIPS, this, &GunGrow::OnRefTips);
}

void GunGrow::SetData(int id) {
  // Set before the two calls below, which both read it.
  GunId = id;
  LoadModel();
  PlayEffect();
}

void GunGrow::LoadModel() {
  // The first model stays for good, so a page has to keep the gun it was made for.
  if (model_obj_) return;
  const GunConfig& gun = *ConfigManager::gun_configs.GetData(GunId);
  const NodeRef holder = model_pos_->Need("modelRoot");
  model_pos_->SetActive(true);
  model_obj_ = ResourceManager::instance().Instantiate(gun.ModelPath, gun.Model, holder);
  // A screen's own nodes keep the default layer; what it shows in 3D is on the UI layer, glow and all.
  model_obj_->SetLayerInTree(Layers::uiLayer());
  if (const NodeRef stand = UISystem::growui().GunModelPosForUI->Find(gun.GunName)) PlaceLike(holder, stand);
}

void GunGrow::PlayEffect() {
  // The flag is set once a glow has been added, not at the first look. A page whose gun had no
  // talent switched on therefore looks again at its next SetData.
  if (is_show_effect_) return;
  const std::vector<std::string_view> glows = TalentGlows(GunId);
  if (glows.empty()) return;
  AddTalentGlow(model_obj_, glows.front());
  is_show_effect_ = true;
}

void GunGrow::OnSelect() {
  GrowPanel::instance().SetGunPanel(this);
  ShowGunModel::instance().PlayRotate(model_pos_, ShowGunModel::kTurnSeconds, true);
}

void GunGrow::OnResetPos() {
  // The spin has to end first, or it would go on and overwrite the angle set here.
  Tween::KillAll(model_pos_);
  model_pos_->SetLocalEuler(Vec3(0));
}

void GunGrow::OnRefTips() {
  const GunSystem& guns = GunSystem::instance();
  const GunConfig& gun = *ConfigManager::gun_configs.GetData(GunId);
  const NodeRef state = node().Need("state");
  state->Need("isLock")->SetActive(!guns.IsUnlock(GunId));
  state->Need("isLock/Level")->SetActive(!guns.LevelUnlockGun(GunId));
  SetText(state->Need("isLock/Level/txt"), NeededLevelText(gun.NeedLevel));
  // A page passes its own id if its gun is the type's best unlock, and 0 otherwise, which clears
  // its badges. So a type has at most one badged page.
  ShowUnlockBadges(state, GunId == UISystem::growui().BestUnlock(gun.TypeID) ? GunId : 0);
  state->Need("trialTips")->SetActive(GunId == Archive::Instance().trialID);
}

void GunDotState::Create(NodeRef node, int gunID) {
  root_ = node;
  gun_id_ = gunID;
}

void GunDotState::SetState(int id) const {
  // Ownership picks the lock or unlock pair, and selection adds the matching "isOn" node: a
  // selected, unowned gun shows "bg_lock" and "isOn_lock".
  const bool isOwned = GunSystem::instance().IsUnlock(gun_id_);
  root_->Need("bg_lock")->SetActive(!isOwned);
  root_->Need("bg_unlock")->SetActive(isOwned);
  root_->Need("isOn_lock")->SetActive(id == gun_id_ && !isOwned);
  root_->Need("isOn_unlock")->SetActive(id == gun_id_ && isOwned);
}

}  // namespace tolvane
