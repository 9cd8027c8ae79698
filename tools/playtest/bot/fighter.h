#pragma once

#include <memory>
#include <optional>

#include "tools/playtest/bot/aiming_thumb.h"
#include "tools/playtest/bot/hand.h"
#include "tools/playtest/bot/skill.h"
#include "tools/playtest/bot/targets.h"

namespace playtest {

class Session;

// Plays a battle as a person would: slow to react, limited in turning, and unsteady of hand, each as much
// as the session's skill says; or, with a newcomer's hand, as that hand plays.
class Fighter {
 public:
  explicit Fighter(Session& session);

  // Acts and steps the game by one frame, or by two when it taps a button.
  void Act();
  void LetGo();

 private:
  const Target* ChooseTarget(const std::vector<Target>& targets);
  Vec3 AimPoint(const Target& target);
  void Throw(const Target& target);
  bool PutGrenadeAway();
  bool ChangeWeapon(const Target& target);
  bool UseSecondary(const Target& target);
  bool TapIfReachable(std::string_view path);

  Session& session_;
  const Skill& skill_;
  AimingThumb thumb_;
  std::unique_ptr<Hand> hand_;
  NodeRef target_;
  float noticed_at_ = 0;
  bool goes_for_weak_spot_ = false;
  bool had_grenade_ = false;
  Vec3 tremor_;
  float next_tremor_at_ = 0, next_button_at_ = 0;
  float pin_pulled_at_ = 0;
};

}  // namespace playtest
