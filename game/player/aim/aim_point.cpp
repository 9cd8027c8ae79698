/*
 * Turns weapon events into the look of the crosshair. OnRefresh binds the gun in hand and resets
 * the reticle, OnFire widens the spread and starts a pause, and OnUpdate lets the spread fall back
 * when the pause has run out. `gun_` keeps pointing to the last gun while something else is in
 * hand, so OnUpdate also asks the player.
 */
#include "game/player/aim/aim_point.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/node_tweens.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/flow/game.h"
#include "game/player/guns/gun_base.h"
#include "game/player/role.h"
#include "game/player/talents/super_bullet_action.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr Color kWhite{1, 1, 1}, kRed{1, 0, 0}, kYellow{1, 0.92f, 0.016f};

constexpr float kFlashFadeSeconds = 0.5f, kFlashPopSeconds = 0.1f, kFlashScale = 1.2f;
constexpr float kPullScale = 1.5f, kPullSeconds = 0.5f;
constexpr float kTipSeconds = 1;
// The scatter gun's fall-off bands beyond which its damage counts as reduced, and as next to none.
constexpr size_t kNearBand = 2, kFarBand = 4;

Role& Player() { return Game::instance().role(); }

// The end of a band already counts as beyond it. A band that the gun does not have is out of
// reach: with 3 ends, index 2 can give the reduced tip, but index 4 cannot give the out-of-range
// one.
bool IsBeyond(const GunBase& gun, size_t band, float distance) {
  const std::vector<int>& ends = gun.levelConfig().GunScatterAttenuationDistance;
  return band < ends.size() && distance >= gun.attributes.StretchDistance(ends[band]);
}

}  // namespace

DEFINE_COMPONENT(AimPoint, Component);

void AimPoint::OnCreate(Handle<Rect> root) {
  gun_range_ = root->node().Need("AimPoint/GunRange");
  special_range_ = root->node().Need("AimPoint/SpecialRange");
  g_range_ = special_range_->Need("GRange");
  red_point_ = gun_range_->Need<Image>("redPoint");
  red_bg_ = gun_range_->Need<UiGroup>("bg");
  distance_tips_ = gun_range_->Need<Text>("SgRange/distance_tips");
  gun_range_->Need<Button>("Button")->onClick.Add(this, [this] { OnFire(); });

  events_.Subscribe(EventID::ON_FIRE, this, &AimPoint::OnFire);
  events_.Subscribe(EventID::ON_WEAPON_CHANGE, this, &AimPoint::OnRefresh);
  events_.Subscribe(EventID::ON_PULL_GRENADE, this, &AimPoint::OnPullGrenade);
  events_.Subscribe(EventID::ON_THROW_GRENADE, this, &AimPoint::OnThrowGrenade);
}

void AimPoint::OnRefresh() {
  const bool isGun = Player().isActiveGun();
  if (isGun) AimPointInit(*Player().activeGun());
  gun_range_->SetActive(isGun);
  special_range_->SetActive(!isGun);
}

void AimPoint::AimPointInit(const GunBase& gun) {
  gun_ = &gun;
  is_fire_ = false;
  spread_.Select(gun_range_, gun.config().TypeID);
  red_point_->color = kWhite;
  // A hit flash that is still running would go on writing the alpha that is cleared next.
  Tween::KillAll(red_bg_);
  red_bg_->alpha = 0;
  distance_tips_->text.clear();
  // A pin that was pulled and put away again leaves the reticle wide.
  Tween::KillAll(g_range_);
  g_range_->SetLocalScale(Vec3(1));
}

void AimPoint::OnFire() {
  // Empty until a refresh has found a gun in hand.
  if (!gun_) return;
  is_fire_ = true;
  // Each shot starts the pause anew, so the spread stays wide as long as shots follow each other
  // faster than this.
  wait_cd_ = gun_->config().PointWaitZoomOutTime;
  red_point_->color = gun_->isAimedMonster() ? kRed : kWhite;
  if (gun_->isHitMonster()) FlashHit();
  spread_.Widen(gun_->config().PointZoomInMaxShoot, gun_->config().PointEachZoomInTime);
}

void AimPoint::FlashHit() {
  const NodeRef flash = &red_bg_->node();
  TweenAlpha(red_bg_, 1, kFlashFadeSeconds);
  const Tween grow = TweenScale(flash, Vec3(kFlashScale), kFlashPopSeconds);
  grow.Then(TweenScale(flash, Vec3(1), kFlashPopSeconds)).Then(TweenAlpha(red_bg_, 0, kFlashFadeSeconds));
}

void AimPoint::OnUpdate() {
  // Without a gun in hand the pause stands still, and the next AimPointInit ends it.
  if (!is_fire_ || !Player().isActiveGun()) return;
  wait_cd_ -= Time::Delta();
  if (wait_cd_ > 0) return;
  is_fire_ = false;
  red_point_->color = kWhite;
  // The time for the whole way back: 5 steps at 0.1 seconds each make 0.5 seconds. FallBack takes
  // a smaller share of it when the spread is not at its widest.
  spread_.FallBack(gun_->config().PointEachZoomOutTime *
                   static_cast<float>(gun_->config().PointZoomInMaxShoot));
}

void AimPoint::GetDistanceTips(float distance) {
  if (!gun_ || gun_->config().TypeID != EnumGunType::ShotGun) return;
  Log::Message(FormatText("攻击距离为：{0}", distance));

  Text& tip = *distance_tips_;
  // An active super bullet suppresses the tip at every distance.
  if (gun_->superBulletAction().isActivate() || !IsBeyond(*gun_, kNearBand, distance))
    return tip.text.clear();
  const bool isOutOfRange = IsBeyond(*gun_, kFarBand, distance);
  tip.text = Localized(isOutOfRange ? "OUT_OF_RANGE" : "REDUCED_DAMAGE");
  tip.color = isOutOfRange ? kRed : kYellow;
  // The fade of an earlier tip would otherwise go on and take the new one with it.
  Tween::KillAll(distance_tips_);
  // InQuart starts slowly, so the tip stays readable: halfway through the second only about 6
  // percent of the fade is done.
  TweenAlpha(distance_tips_, 0, kTipSeconds).WithEase(Ease::InQuart);
}

// Both tweens aim at a fixed scale and do not multiply the current one, so repeated pulls do not
// add up.
void AimPoint::OnPullGrenade() { TweenScale(g_range_, Vec3(kPullScale), kPullSeconds); }
void AimPoint::OnThrowGrenade() { TweenScale(g_range_, Vec3(1), kPullSeconds); }

}  // namespace tolvane
