/*
 * Builds a monster from its config row, ticks it and tears it down, and offers its behaviour
 * states the controls for body, speed and effects. Create goes from strength to nodes, rig, health
 * bar and finally the state machine, because later steps read what earlier ones set. Each Tick
 * runs the state machine first, and that may destroy the monster. A null mgr_ marks a destroyed
 * monster; the flag for being alive is separate.
 */
#include "game/monsters/monster.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/ragdoll_balance.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/fsm/state_machine.h"
#include "framework/core/log/log_system.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/core/util/utils.h"
#include "framework/presentation/area/in_polygon_constainter.h"
#include "framework/presentation/model/action_eventor.h"
#include "framework/presentation/model/attach_point_map.h"
#include "framework/presentation/model/effect_player_manager.h"
#include "framework/presentation/motion/circle_shadow_caster.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/global_config.h"
#include "game/core/flow/level.h"
#include "game/core/layers.h"
#include "game/monsters/body/monster_health.h"
#include "game/monsters/body/monster_out_checker.h"
#include "game/monsters/freezing/monster_frozen.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/riding/monster_mount.h"
#include "game/monsters/riding/ride_states.h"
#include "game/monsters/states/fsm_build_system.h"
#include "game/monsters/states/monster_blow_away.h"
#include "game/monsters/states/monster_dead.h"
#include "game/monsters/states/monster_lose_balance.h"
#include "game/monsters/summoning/mother_brood.h"
#include "game/monsters/summoning/scorpion_king.h"
#include "game/monsters/throw_object.h"

namespace tolvane {
namespace {

using enum EnumMonsterAIType;

constexpr char kRootBone[] = "Bip001";
constexpr float kBarClearance = 0.5f;
constexpr float kMarkDelay = 0.7f;

}  // namespace

Monster::Monster(MonsterManager& mgr)
    : mgr_(&mgr),
      event_system_(std::make_unique<SEventSystem>()),
      frozen_(std::make_unique<MonsterFrozen>(*this)),
      mount_(std::make_unique<MonsterMount>(*this)) {}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares those.
Monster::~Monster() = default;

bool Monster::Create(int id, int configId, const Vec3& position, const Vec3& dir, Level& level,
                     NodeRef parent) {
  id_ = id;
  level_ = &level;
  config_ = ConfigManager::monster_config.Find(configId);
  if (!config_) {
    LogSystem::Error("not find monster by config id {0}", configId);
    return false;
  }
  // Runs before anything is instantiated, so that a bad strength leaves no nodes behind.
  if (!InitStrength()) return false;
  obj_ = ResourceManager::instance().Instantiate(config_->ModelPath, config_->Model, parent);
  if (!obj_) return false;

  obj_->SetLocalPosition(position);
  obj_->SetForward(dir);
  obj_->SetLocalScale(Vec3(config_->BodyScale));
  view_ = obj_->GetOrAdd<MonsterView>();
  view_->Init();
  view_->ID = id;
  // Needs a shared_ptr that already owns the monster, so Create can't be called from the
  // constructor.
  view_->monster = shared_from_this();
  attach_point_map_ = obj_->Get<AttachPointMap>();
  model_ = obj_->Need("Body");
  anim_ = model_->Get<Animator>();
  eventor_ = model_->Get<ActionEventor>();

  // The kinds BOMB and MOUNT get no rig, weapon, effects or movement. Their handles for these stay
  // empty, which is why several methods below test a handle before using it.
  if (!IsDestroyOnExplore()) {
    InitRig();
    effect_player_manager_ = model_->GetOrAdd<EffectPlayerManager>();
    CreateWeapon();
    FindNewMoveTargetPos();
    SetMoveSpeed(config_->MoveSpeed);
    necronator_ = GetNecScripts();
  }
  // Comes after InitRig because the bar is given a node of the ragdoll when there is one.
  InitHealthBar();
  InitStateMachine();
  return true;
}

bool Monster::InitStrength() {
  const LevelConfig& row = *level_->config;
  // StrengthID counts from 1: strength 3 reads entry 2 of both lists. Each list is checked, as
  // their lengths may differ.
  const int index = config_->StrengthID - 1;
  if (!Utils::IsValidIndex(index, row.MonsterAtk) || !Utils::IsValidIndex(index, row.MonsterHealth)) {
    LogSystem::Error("level {0} has no strength {1} for monster {2}", row.ID, config_->StrengthID,
                     config_->ID);
    return false;
  }
  attack_ = row.MonsterAtk[index];
  cur_hp_ = max_hp_ = row.MonsterHealth[index];

  // A stoic row resists shots and bombs but not the revive blast. Kinds for which
  // HasReviveExploreForce is false resist all three forces, whatever the row says.
  if (config_->IsStoic) {
    stoic_forces_.set(static_cast<int>(EnumForceType::SHOOT_FORCE));
    stoic_forces_.set(static_cast<int>(EnumForceType::BOMB_EXPLORE_FORCE));
  }
  if (!HasReviveExploreForce()) SetStoic(true);
  return true;
}

void Monster::InitRig() {
  behaviour_obj_ = obj_->Need("Behaviours");
  ragdoll_obj = obj_->Need("RagdollRig");
  ragdoll_master_ = ragdoll_obj->Need<Ragdoll>();
  // The spring grows with the square of the scale: a body of scale 2 gets four times the spring.
  ragdoll_master_->muscleSpring *= config_->BodyScale * config_->BodyScale;
  nav_agent_ = model_->Need<NavAgent>();
  if (const auto balance = behaviour_obj_->GetInTree<RagdollBalance>()) {
    balance->onLoseBalance.Add(obj_, [this] { OnLoseBalance(); });
    balance->onRegainBalance.Add(obj_, [this] { OnRegainBalance(); });
  }
  // The pelvis is kept within the level's polygon and is what the shadow follows. A rig without
  // that bone gets neither.
  if (const NodeRef pelvis = ragdoll_obj->FindDescendant("Bip001 Pelvis")) {
    pelvis->Add<InPolygonConstainter>()->SetPolygon(level_->polygon());
    shadowcaster_ = model_->Add<CircleShadowCaster>();
    shadowcaster_->groundLayer = Layers::groundLayerMask();
    shadowcaster_->followTarget = pelvis;
    // An empty key casts no shadow; the start has warned of it.
    if (ABAsset::IsValid(GlobalConfig::SHADOW_PREFAB)) {
      shadowcaster_->shadowPrefab =
          ResourceManager::instance().LoadAsset<Template>(GlobalConfig::SHADOW_PREFAB);
    }
  }
  EnableRagdoll(true);
  out_checker_ = model_->Add<MonsterOutChecker>();
  out_checker_->Init(*this);
}

void Monster::InitHealthBar() {
  const NodeRef bar =
      ResourceManager::instance().Instantiate("UI/Scenes", "MonsterCanvas", obj_)->Need("MonsterHealth");
  // An HpHeight of 2 at scale 1.5 puts the bar at a local height of 2 * 1.5 + 0.5 = 3.5.
  bar->SetLocalPosition({0, config_->HpHeight * config_->BodyScale + kBarClearance, 0});
  health_ = bar->Need<MonsterHealth>();
  health_->Create(*this, ragdoll_obj ? ragdoll_obj->Child(0) : model_);
  if (config_->IsShowTag == 1 && level_->levelID() <= GlobalConfig::SHOW_MONSTER_TAG) {
    // The callback uses this monster, so Destroy cancels the timer.
    health_timer_ = Timer::After(kMarkDelay, [this] { health_->MarkIconAnim(); }).OwnedBy(obj_);
  }
}

void Monster::InitStateMachine() {
  fsm_ = FsmBuildSystem::instance().Build(*this);
  blow_away_state_ = fsm_->GetState<MonsterBlowAway>(MonsterBlowAway::STATE_ID);
  lose_balance_state_ = fsm_->GetState<MonsterLoseBalance>(MonsterLoseBalance::STATE_ID);
  dead_state_ = fsm_->GetState<MonsterDead>(MonsterDead::STATE_ID);
}

// Enters the first birth state that the machine has, the ordinary one before the riding one. With
// neither, nothing happens.
void Monster::Born() {
  for (const std::string_view state : {MonsterBorn::STATE_ID, MonsterRideBorn::STATE_ID}) {
    if (fsm_->HasState(state)) return fsm_->Goto(state);
  }
}

void Monster::Tick() {
  if (isDestroyed() || !obj_) return;
  fsm_->Tick(Time::Delta());
  // A state may have removed the monster during its tick, so the rest must not run on it.
  if (isDestroyed()) return;
  health_->Tick();
  if (is_alive_ && buff_effect_ && buff_effect_->IsActiveSelf()) {
    // The effect hangs on the model and not on the bone, so it is moved along with the bone in
    // each frame.
    buff_effect_->SetLocalPosition(model_->Need(kRootBone)->LocalPosition());
  }
  if (necronator_) necronator_->Tick();
}

void Monster::Remove() {
  // Must come before Destroy, which clears mgr_. A second Remove therefore does nothing.
  if (mgr_) mgr_->OnMonsterDestroy(*this);
  Destroy();
}

void Monster::Destroy() {
  if (isDestroyed()) return;
  // Stored while the model still exists; `position` falls back to it once the nodes are gone.
  last_position_ = position();
  // From here the monster counts as destroyed, so a call that comes back to Destroy during the
  // steps below returns at once.
  mgr_ = nullptr;
  if (const auto weapon = std::exchange(throw_weapon_, nullptr)) weapon->Destroy();
  health_timer_.Cancel();
  if (eventor_) eventor_->onAnimEvent = nullptr;
  if (!obj_) return;
  // The nodes last to the end of the frame, in which nothing more may hit or move them.
  obj_->SetActive(false);
  obj_->Destroy();
}

// --- Kind

bool Monster::IsSummonerBoss() const {
  return CheckMonsterType(MOTHER_BROOD) || CheckMonsterType(SCORPION_KING);
}

// False for the kinds that no blast or shot may push; InitStrength makes those fully stoic.
bool Monster::HasReviveExploreForce() const {
  const EnumMonsterAIType kind = config_->AIType;
  return kind != BOMB && kind != RIDE_GROUND && kind != RIDE_FLY && kind != FLY_ATTACK && kind != FLY_BOMB;
}

bool Monster::IsDeadExplode() const {
  const EnumMonsterAIType kind = config_->AIType;
  return kind == BOMB_MONSTER || kind == RANGE_BOMB || kind == FLY_BOMB || IsDestroyOnExplore();
}

// Also decides in Create whether the monster gets a rig.
bool Monster::IsDestroyOnExplore() const { return CheckMonsterType(BOMB) || CheckMonsterType(MOUNT); }

Handle<Necronator> Monster::GetNecScripts() {
  if (CheckMonsterType(MOTHER_BROOD)) return obj_->GetOrAdd<MotherBrood>();
  if (CheckMonsterType(SCORPION_KING)) return obj_->GetOrAdd<ScorpionKing>();
  return {};
}

// --- Status

void Monster::CheckBuff(bool isGet) {
  // Only a change of the flag reaches the effect, so repeated calls with the same value are
  // harmless. The flag is what halves damage; GetBuff alone only shows or hides the effect.
  if (std::exchange(isInvincible, isGet) != isGet) GetBuff(isGet);
}

void Monster::GetBuff(bool isGet) {
  // Tick reads this bone's position for the effect, so a model without the bone gets no effect.
  if (!model_ || !model_->Find(kRootBone)) return;
  if (isGet && !buff_effect_)
    buff_effect_ = ResourceManager::instance().Instantiate("Effects", "Ef_buff02", model_);
  if (buff_effect_) buff_effect_->SetActive(isGet);
}

bool Monster::IsFrozen() const { return frozen_->IsFrozen(); }
void Monster::Frozen(float seconds) { frozen_->Frozen(seconds); }
void Monster::UnFrozen() { frozen_->UnFrozen(); }

bool Monster::IsInAttackRange() const {
  // FLY_ATTACK counts as in range wherever it is.
  return CheckMonsterType(FLY_ATTACK) || level_->IsInAttackRange(*this);
}

bool Monster::IsDiggingOut() const {
  return !isBornOver && bornType == GlobalConfig::MONSTER_SPEICAL_BORN_TYPE;
}

void Monster::OnLoseBalance() {
  if (!is_alive_ || !lose_balance_state_ || lose_balance_state_->is_active()) return;
  // A monster already flying from a blast stays in that state, which gets the regain call itself.
  if (!blow_away_state_->is_active()) fsm_->Goto(MonsterLoseBalance::STATE_ID);
}

void Monster::OnRegainBalance() {
  if (lose_balance_state_ && lose_balance_state_->is_active()) {
    lose_balance_state_->OnRegainBalance();
  } else if (blow_away_state_ && blow_away_state_->is_active()) {
    blow_away_state_->OnRegainBalance();
  }
}

// --- Body

Vec3 Monster::position() const { return model_ ? model_->Position() : last_position_; }
void Monster::SetPosition(const Vec3& position) { model_->SetPosition(position); }
Vec3 Monster::faceDir() const { return model_->Forward(); }

Vec3 Monster::FindNewMoveTargetPos() { return move_target_pos_ = level_->GetMonsterDesirePos(position()); }

void Monster::SetMoveSpeed(float speed) {
  move_speed_ = speed;
  AdjustMoveAnimSpeed();
}

// A bigger body covers more ground per step, so its clip plays slower: speed 3 with a
// StandardSpeed of 1.5 and scale 2 gives 3 / 1.5 / 2 = 1. At speed 0 the last value stays.
void Monster::AdjustMoveAnimSpeed() {
  if (move_speed_ != 0)
    anim_->SetFloat("WalkSpeed", move_speed_ / config_->StandardSpeed / config_->BodyScale);
}

void Monster::SetLayer(int layer) { ragdoll_obj->SetLayerInTree(layer); }

// Needs the nodes that InitRig finds, so it is only for kinds with a rig.
void Monster::EnableRagdoll(bool enable) {
  behaviour_obj_->SetActive(enable);
  ragdoll_obj->SetActive(enable);
}

void Monster::EnableOutChecker(bool enable) {
  if (out_checker_) out_checker_->SetEnabled(enable);
}

void Monster::CanShowShadow(bool show) {
  if (shadowcaster_) shadowcaster_->showShadow = show;
}

void Monster::PlayEffect(int id) {
  if (effect_player_manager_) effect_player_manager_->PlayEffect(id);
}

void Monster::StopEffect(int id, bool isForever) {
  if (!effect_player_manager_) return;
  isForever ? effect_player_manager_->StopEffectForever(id) : effect_player_manager_->StopEffect(id);
}

NodeRef Monster::GetAttachPoint(std::string_view key) const {
  return attach_point_map_ ? attach_point_map_->Get(key) : NodeRef();
}

}  // namespace tolvane
