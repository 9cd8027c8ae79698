/*
 * Redraws the whole widget from the throw action of the gun in hand, both at opening and at each
 * progress event. It keeps no count of its own, so an event missed while hidden is made good at
 * the next opening.
 */
#include "game/growth/widgets/talent_trigger_pistol_ui_comp.h"

#include "game/core/config/rows/talent_config.h"
#include "game/core/flow/game.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"
#include "game/player/talents/throw_gun_action.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

TalentTriggerPistolUIComp::TalentTriggerPistolUIComp()
    : TalentTriggerUIComp(EnumGunType::HandGun, EnumTalentType::THROW_GUN) {}

bool TalentTriggerPistolUIComp::HasTalent(const GunBase& gun) const { return gun.throwGunAction().enable(); }

void TalentTriggerPistolUIComp::OnCreate() {
  SEventSystem::Instance().Subscribe(EventID::TALENT_THROW_GUN_PROGRESS, [this] { OnProgress(); });
}

void TalentTriggerPistolUIComp::OnProgress() {
  const GunBase* gun = Game::instance().role().activeGun();
  // The event is heard even while the widget is hidden, when there may be no gun in hand.
  if (!gun) return;
  const ThrowGunAction& action = gun->throwGunAction();
  // With 3 of 5 the image fills to 0.6 and the glow is off; from 5 of 5 on it is on.
  const bool isFull = action.curHeadShootCount() >= action.maxHeadShootCount();
  ShowCount("ProgressImg", action.curHeadShootCount(), action.maxHeadShootCount());
  if (isFull) PlayChargedSound();
  SetShown("FullImg", isFull);
  ShowCharged(isFull);
}

}  // namespace tolvane
