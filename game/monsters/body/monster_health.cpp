/*
 * Drives a monster's health bar, damage numbers and danger mark. Create finds the nodes, and from
 * then on Tick makes the bar follow the monster and counts down its hold time. RefHp shows the bar
 * for a hit, restarts that countdown and throws up a number. While the monster lives, Tick starts
 * the fade; after a killing hit RefHp queues it itself.
 */
#include "game/monsters/body/monster_health.h"

#include "engine/core/random.h"
#include "engine/motion/node_tweens.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/flow/game.h"
#include "game/monsters/monster.h"
#include "game/player/role.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr int kBossStrength = 6;
constexpr float kHoldTime = 1, kFadeTime = 0.5f;

// The bar grows with depth, from kNearScale at kNearZ to one more at kFarZ, so that it stays readable.
constexpr float kNearZ = 12, kFarZ = -38;
constexpr float kNearScale = 0.5f;
constexpr float kBarUnit = 0.015f, kMarkUnit = 0.8f;

const Vec3 kNumberScale{2, 3, 1};
constexpr float kNumberLife = 0.5f;
constexpr int kWeakHitBelow = 50, kStrongHitAbove = 100;  // percent
const Color kPlainHit{1, 0.6f, 0, 1}, kStrongHit{1, 0, 0, 1};

}  // namespace

DEFINE_COMPONENT(MonsterHealth, Component);

void MonsterHealth::Create(Monster& monster, NodeRef Pos) {
  monster_ = &monster;
  monster_pos_ = Pos;
  show_hp_ = node().Need<Slider>();
  title_hp_ = node().Need<UiGroup>();
  hp_pos_ = node().Parent();
  show_damage_ = hp_pos_->Need("Damage");
  mark_monster_ = hp_pos_->Need("Mark");

  const bool isHard = monster.config().StrengthID == kBossStrength;
  node().Need("Normal")->SetActive(!isHard);
  node().Need("Hard")->SetActive(isHard);
  // The slider has to move the rect of the frame that was just made visible.
  show_hp_->fill = node().Need<Rect>(isHard ? "Hard" : "Normal");
  Init();
}

void MonsterHealth::Init() {
  // Works on the handles that Create has found, so it cannot run before them.
  is_show_ = false;
  title_hp_->alpha = 0;
  show_hp_->SetValue(1);
  show_damage_->SetActive(false);
  mark_monster_->SetActive(false);
}

void MonsterHealth::Tick() {
  if (!monster_->isAlive()) mark_monster_->SetActive(false);
  ReSize();
  if (is_show_) ShowHP();
}

void MonsterHealth::ReSize() {
  hp_pos_->SetLocalPosition(monster_pos_->LocalPosition());
  // The rotation is reset at every tick, so that the bar does not turn along with the monster
  // above it in the tree.
  hp_pos_->SetRotation({});
  // Depth is 0 at z = 12, 0.5 at z = -13 and 1 at z = -38, and is not clamped beyond these.
  // Dividing by BodyScale cancels the size taken over from the monster: at z = -13 and a BodyScale
  // of 2, the scale is (0.5 + 0.5) / 2 = 0.5.
  const float depth = (kNearZ - monster_pos_->Position().z) / (kNearZ - kFarZ);
  const float scale = (depth + kNearScale) / monster_->config().BodyScale;
  node().SetLocalScale(Vec3(scale * kBarUnit));
  if (!mark_monster_->IsActiveSelf()) return;
  mark_monster_->SetLocalPosition(kUp * (1 - depth));
  mark_monster_->SetLocalScale(Vec3(scale * kMarkUnit));
  mark_monster_->SetForward(Game::instance().role().position());
}

void MonsterHealth::RefHp(float showHp, int damage, float ratio) {
  // The killing hit on a BOMB monster changes nothing here, neither bar nor number.
  if (showHp == 0 && monster_->CheckMonsterType(EnumMonsterAIType::BOMB)) return;
  show_hp_->SetValue(showHp);
  // At zero health the hold is off, so ShowHP does not start a second fade beside the delayed one
  // below.
  is_show_ = showHp != 0;
  count_cd_ = kHoldTime;
  // A fade left from an earlier hit would go on lowering the alpha that is set next.
  Tween::KillAll(title_hp_);
  title_hp_->alpha = 1;
  // The fade starts after 0.5 seconds and takes another 0.5, so the bar is gone one second after
  // the death.
  if (showHp == 0) TweenAlpha(title_hp_, 0, kFadeTime).Delay(kFadeTime);
  ShowDamageAnim(damage, ratio);
}

void MonsterHealth::ShowHP() {
  if (count_cd_ > 0) {
    count_cd_ -= Time::Delta();
    return;
  }
  TweenAlpha(title_hp_, 0, kFadeTime);
  // Ends the hold, so that the fade is started once and not at every tick.
  is_show_ = false;
}

void MonsterHealth::ShowDamageAnim(int damage, float ratio) {
  if (damage <= 0) return;
  // Each hit gets its own copy, so several numbers can be in the air together while the template
  // stays hidden.
  const NodeRef number = show_damage_->Clone(&node());
  number->SetLocalPosition({});
  number->SetLocalRotation({});
  number->SetLocalScale(kNumberScale);
  number->SetActive(true);
  const auto text = number->Need<Text>();
  text->text = std::to_string(damage);
  const int percent = FloorToInt(ratio * 100);
  // A ratio of 0.25 keeps the template's colour, 0.5 and 1 give the plain colour, and 1.5 gives
  // the strong one.
  if (percent >= kWeakHitBelow) text->color = percent > kStrongHitAbove ? kStrongHit : kPlainHit;

  const int x = Random::Range(-200, 200);
  const int y = Random::Range(100, 200);
  const float shrink = Random::Range(0.2f, 0.5f);
  TweenScale(number, kNumberScale * Vec3(shrink, shrink, 1), kNumberLife);
  // The copy destroys itself when its move ends; the shrinking runs for the same time.
  TweenLocalPosition(number, Vec3(x, y, 1), kNumberLife).OnComplete([number] { number->Destroy(); });
}

void MonsterHealth::MarkIconAnim() {
  if (!Game::instance().isBattle || !monster_->isAlive()) return;
  UIEffect::instance().Show(mark_monster_, "Ef_tishi");
  mark_monster_->SetActive(true);
}

}  // namespace tolvane
