/*
 * Turns a gun's talents and its purchase state into nodes seen on a model or a badge group.
 * TalentGlows names the effects, and AddTalentGlow hangs one of them at the model's
 * "SciencePoint", so the two are used in that order. Nothing is kept here between calls.
 */
#include "game/growth/guns/gun_display.h"

#include <string>

#include "engine/scene/node.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/model/attach_point_map.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/player/talents/chain_lightning_action.h"
#include "game/player/talents/frozen_action.h"
#include "game/player/talents/grenade_mode_action.h"

namespace tolvane {

std::vector<std::string_view> TalentGlows(int gunid) {
  const GunBase* gun = GunSystem::instance().GetOrNewGun(gunid);
  std::vector<std::string_view> glows;
  if (!gun) return glows;
  if (gun->chainLightningAction().enable()) glows.push_back("Gun_general_sd_2_ui");
  if (gun->frozenAction().enable()) glows.push_back("Gun_general_ice_2_ui");
  if (gun->grenadeModeAction().enable()) glows.push_back("Gun_general_hot_2_ui");
  return glows;
}

void AddTalentGlow(NodeRef model, std::string_view glow) {
  const NodeRef mount = model->Need<AttachPointMap>()->Get("SciencePoint");
  // An instance is recognised by the effect's name with "(Clone)" added, which makes repeated
  // calls for the same model harmless.
  if (mount->Find(std::string(glow) + "(Clone)")) return;
  if (const NodeRef effect = ResourceManager::instance().Instantiate("Effects", glow, mount)) {
    effect->SetLayerInTree(model->layer);
  }
}

void ShowUnlockBadges(NodeRef badges, int gunid) {
  const GunSystem& guns = GunSystem::instance();
  // An id of 0 stands for no gun and clears both badges. Otherwise at most one shows, since canBuy
  // and its negation cannot both hold.
  const bool isInReach = gunid != 0 && guns.LevelUnlockGun(gunid);
  const bool canBuy = isInReach && guns.CanUnlockGun(gunid);
  badges->Need("newTips")->SetActive(canBuy);
  badges->Need("lockNewTips")->SetActive(isInReach && !canBuy);
}

void PlaceLike(NodeRef node, NodeRef placeholder) {
  node->SetLocalPosition(placeholder->LocalPosition());
  node->SetLocalRotation(placeholder->LocalRotation());
  node->SetLocalScale(placeholder->LocalScale());
}

}  // namespace tolvane
