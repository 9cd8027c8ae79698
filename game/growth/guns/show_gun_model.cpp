/*
 * Shows one gun at a time by switching on its place under a common parent and spinning that place.
 * ChangeModel hides the old place, finds or makes the new model with its glows, and lets
 * PlayRotate switch the new place on. Until Create has made the parent, there is no place to show.
 */
#include "game/growth/guns/show_gun_model.h"

#include <utility>

#include "engine/motion/node_tweens.h"
#include "engine/scene/node.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/config/config_manager.h"
#include "game/growth/guns/gun_display.h"

namespace tolvane {

void ShowGunModel::Create(NodeRef ModelCamera) {
  parent_ = ResourceManager::instance().Instantiate("UI/Scenes", "GunModelPos", ModelCamera);
  parent_->SetLocalPosition(kForward);
  curgun_id_ = 0;
  for (const NodeRef& gun : parent_->Children()) gun->SetActive(false);
}

void ShowGunModel::ChangeModel(int gunid) {
  // Asking for the same gun again skips the loading and the search for glows, but still restarts
  // the turn and brings back a hidden place.
  if (gunid != curgun_id_) {
    HideModel();
    curgun_id_ = gunid;
    LoadModel();
  }
  if (model_pos_) PlayRotate(model_pos_, kTurnSeconds, true);
}

void ShowGunModel::HideModel() {
  KillAnim();
  if (model_pos_) model_pos_->SetActive(false);
}

void ShowGunModel::SetCovered(bool isCovered) {
  if (parent_) parent_->SetActive(!isCovered);
}

void ShowGunModel::KillAnim() {
  if (model_pos_) Tween::KillAll(model_pos_);
}

void ShowGunModel::Destroy() {
  if (const NodeRef model = std::exchange(model_obj_, {})) model->Destroy();
  HideModel();
  // With the id at 0, the next ChangeModel takes the loading path even for the gun just freed.
  curgun_id_ = 0;
}

void ShowGunModel::PlayRotate(NodeRef pos, float speed, bool anc) {
  // Paused, not stopped: another part's tween on the node may be resumed by its owner.
  Tween::PauseAll(pos);
  // The turn is added to the present angle: from 90 it runs to 450, which is the same direction,
  // so a loop starts over without a jump.
  const Vec3 turn(0, anc ? 360 : -360, 0);
  TweenLocalSpin(pos, pos->LocalEuler() + turn, speed).WithEase(Ease::Linear).Loops(Tween::kEndless);
  // Other callers' nodes keep their own visibility.
  if (pos == model_pos_) pos->SetActive(true);
}

void ShowGunModel::LoadModel() {
  // Cleared first, so that an id without a row leaves ChangeModel nothing to turn.
  model_pos_ = {};
  const GunConfig* gun = ConfigManager::gun_configs.GetData(curgun_id_);
  if (!parent_ || !gun) return;

  model_pos_ = parent_->Need(gun->GunName);
  model_obj_ = model_pos_->Find(gun->Model + "(Clone)");
  if (!model_obj_) {
    model_obj_ = ResourceManager::instance().Instantiate(gun->ModelPath, gun->Model, model_pos_);
    model_obj_->SetLayerInTree(parent_->layer);
    // A model that the place has no placeholder for, as after a change of model, stands at the place itself.
    if (const NodeRef placeholder = model_pos_->Find(gun->Model)) {
      PlaceLike(model_obj_, placeholder);
      placeholder->SetActive(false);
    }
  }
  PlayEffect();
}

void ShowGunModel::PlayEffect() const {
  for (const std::string_view glow : TalentGlows(curgun_id_)) AddTalentGlow(model_obj_, glow);
}

}  // namespace tolvane
