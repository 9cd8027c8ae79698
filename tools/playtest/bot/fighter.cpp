/*
 * Plays a battle frame by frame. Act gives the frame to the newcomer's hand if the skill has one
 * and a gun is held; otherwise it chooses a target, lets the reaction time pass, and then aims,
 * throws or taps a button. The target, its notice time, the tremor and the button timer last from
 * one call to the next, which keeps the behaviour steady between frames. Act steps the session
 * itself, so its caller must not step for it.
 */
#include "tools/playtest/bot/fighter.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/player/guns/gun_base.h"
#include "game/player/guns/gun_system.h"
#include "game/player/role.h"
#include "tools/playtest/bot/purchases.h"
#include "tools/playtest/session.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

constexpr float kTremorDegrees = 0.9f;  // about a head's radius at 25 m
constexpr float kTremorSeconds = 0.35f;
// How much more urgent another target must be to draw the fire off the present one.
constexpr float kLoyalty = 7;
constexpr float kSecondsBetweenButtons = 2.5f;
constexpr float kGainWorthASwitch = 1.3f;
constexpr int kCrowdWorthAGrenade = 4;
constexpr int kCrowdWorthAThrow = 3;  // once it is in hand
constexpr float kGrenadeRadius = 4;
constexpr float kSteadyDegrees = 2;
constexpr float kPinSeconds = 0.6f, kLongestPinSeconds = 1.5f;
constexpr float kHealthWorthAnInjector = 0.4f;

struct GunButton {
  EnumGunType type;
  std::string_view path;
};
constexpr GunButton kGunButtons[] = {{EnumGunType::HandGun, "EquipedGuns/HGBtn"},
                                     {EnumGunType::AssaultRifle, "EquipedGuns/ARBtn"},
                                     {EnumGunType::ShotGun, "EquipedGuns/SGBtn"}};

Role& Player() { return Game::instance().role(); }

float DamageAt(const GunBase& gun, float distance) {
  return DamagePerSecond(gun.levelConfig()) * gun.GetDistanceDamageRate(distance);
}

}  // namespace

Fighter::Fighter(Session& session)
    : session_(session),
      skill_(session.skill),
      thumb_(session.skill.degreesPerSecond),
      hand_(MakeHand(session.skill, session.random)) {}

// Lifts both, since either the steady thumb or the newcomer's hand may be holding the trigger.
void Fighter::LetGo() {
  thumb_.Lift();
  if (hand_) hand_->Lift();
}

void Fighter::Act() {
  if (!Player().activeGun()) throw Failure("the player has no gun");
  // The hand plays only with a gun. A grenade is thrown by the steady thumb below, whatever the
  // skill.
  if (hand_ && Player().isActiveGun()) {
    const std::optional<Span>& frame = skill_.frameSeconds;
    const float seconds = frame ? session_.random.Range(frame->least, frame->most) : Session::kFrameSeconds;
    hand_->Act(seconds);
    return session_.Step(seconds);
  }
  // A press made on the last grenade does not fire the gun that follows it.
  if (std::exchange(had_grenade_, !Player().isActiveGun()) && Player().isActiveGun()) thumb_.Lift();
  const std::vector<Target> targets = FindTargets();
  // The target points into the list above, which must therefore outlive its use in this call.
  const Target* target = ChooseTarget(targets);
  // The notice time is set only when the target changes, so each new target costs a full reaction
  // time and a kept one costs none.
  if (target && Time::RealNow() - noticed_at_ >= skill_.reactionSeconds) {
    if (!Player().isActiveGun()) {
      Throw(*target);
    } else if (UseSecondary(*target) || ChangeWeapon(*target)) {
      // The tap has already stepped the game, so the step at the end is passed over.
      return;
    } else {
      thumb_.TurnToward(AimPoint(*target));
    }
  }
  session_.Step();
}

const Target* Fighter::ChooseTarget(const std::vector<Target>& targets) {
  if (targets.empty()) return nullptr;
  // The present target gets a bonus of 7: at urgency 10 it counts as 17 and is not left for one of
  // 16. Without it the aim would swing between targets of nearly equal urgency.
  const auto appeal = [this](const Target& target) {
    return target.urgency + (target.node == target_ ? kLoyalty : 0);
  };
  const Target& best = *std::ranges::max_element(targets, {}, appeal);
  if (best.node != target_) {
    target_ = best.node;
    noticed_at_ = Time::RealNow();
    // Drawn once for each new target, so the aim does not jump between head and body while the
    // target is kept.
    goes_for_weak_spot_ = session_.random.Range(0, 100) < skill_.weakSpotPercent;
  }
  return &best;
}

Vec3 Fighter::AimPoint(const Target& target) {
  if (Time::RealNow() >= next_tremor_at_) {
    next_tremor_at_ = Time::RealNow() + kTremorSeconds;
    tremor_ = session_.random.Direction() * glm::radians(kTremorDegrees);
  }
  const Vec3 point = goes_for_weak_spot_ ? target.weakSpot.value_or(target.body) : target.body;
  // The tremor is an angle in radians, so multiplying by the distance gives the same unsteadiness
  // on the screen near and far: 0.9 degrees is about 0.16 m at 10 m and 0.39 m at 25 m.
  return point + tremor_ * glm::distance(point, Player().position());
}

// The press pulls the pin and the lift throws. What is close by moves too fast for a steady aim.
void Fighter::Throw(const Target& target) {
  // A press that begins now would not fire the gun that follows the last grenade.
  if (Player().isThrowing()) return thumb_.Lift();
  if (!thumb_.IsDown()) {
    // It takes a crowd of four to draw a grenade but fewer than three to put it away, so losing
    // one monster in between does not waste the change.
    const bool isWasted = CountMonstersNear(target.body, kGrenadeRadius) < kCrowdWorthAThrow;
    if (skill_.picksItsWeapons && isWasted && PutGrenadeAway()) return;
    // Set while the thumb is still up, so the throw is not yet due and the thumb turns toward the
    // target below.
    pin_pulled_at_ = Time::RealNow();
  }
  const bool isSteady = glm::length(AimingThumb::OffsetTo(target.body)) <= kSteadyDegrees;
  // An aim within 2 degrees throws after 0.6 s; one that stays farther off throws anyway after 1.5
  // s.
  const bool isDue = Time::RealNow() - pin_pulled_at_ >= (isSteady ? kPinSeconds : kLongestPinSeconds);
  isDue ? thumb_.Lift() : thumb_.TurnToward(target.body);
}

// Taps the button of the gun that was in use. The result tells whether a gun is in hand now; if
// not, because no button matches or can be reached, the throw goes ahead.
bool Fighter::PutGrenadeAway() {
  const auto button = std::ranges::find(kGunButtons, Player().activeGun()->config().TypeID, &GunButton::type);
  const auto point = button == std::end(kGunButtons) ? std::nullopt : FindTouchPoint(button->path);
  if (point) session_.Tap(*point);
  return Player().isActiveGun();
}

bool Fighter::UseSecondary(const Target& target) {
  if (!skill_.picksItsWeapons) return false;
  const Archive& record = Archive::Instance();
  // The casts come before the division so that the fraction survives: 30 of 100 gives 0.3, which
  // is below 0.4 and calls for an injector.
  const float health = static_cast<float>(Player().hp()) / static_cast<float>(Player().hpMax());
  const bool isWanted =
      record.activeSec == EnumSecType::Grenade
          ? record.grenade > 0 && CountMonstersNear(target.body, kGrenadeRadius) >= kCrowdWorthAGrenade
          : record.bloodInjector > 0 && health < kHealthWorthAnInjector;
  return isWanted && TapIfReachable("EquipedGuns/SecBtn");
}

bool Fighter::ChangeWeapon(const Target& target) {
  if (!skill_.picksItsWeapons || !Player().activeGun()) return false;
  const GunBase& inHand = *Player().activeGun();
  if (inHand.isGatlin() || !target.isMonster) return false;
  GunSystem& guns = GunSystem::instance();
  // An unlocked Gatlin is taken without comparing its damage.
  if (guns.isGatlinUnlocked) return TapIfReachable("EquipedGuns/GatlinBtn");

  const float distance = glm::distance(target.body, Player().position());
  // With 100 damage a second in hand the bar is 130: a gun of 120 is passed over, one of 150 is
  // taken, and the next must then beat 150.
  float toBeat = DamageAt(inHand, distance) * kGainWorthASwitch;
  const GunButton* best = nullptr;
  for (const GunButton& button : kGunButtons) {
    const GunBase* gun = guns.TypeOpen(button.type) ? guns.GetEquipGunByType(button.type) : nullptr;
    if (!gun || DamageAt(*gun, distance) <= toBeat) continue;
    toBeat = DamageAt(*gun, distance);
    best = &button;
  }
  return best && TapIfReachable(best->path);
}

bool Fighter::TapIfReachable(std::string_view path) {
  if (Time::RealNow() < next_button_at_) return false;
  // The wait starts even if the button turns out to be beyond reach, so a hidden button is not
  // looked for every frame. All buttons share this one timer.
  next_button_at_ = Time::RealNow() + kSecondsBetweenButtons;
  const auto point = FindTouchPoint(path);
  if (!point) return false;
  thumb_.Lift();
  session_.Tap(*point);
  return true;
}

}  // namespace playtest
