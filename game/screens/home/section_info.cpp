#include "game/screens/home/section_info.h"

#include <algorithm>

#include "engine/motion/node_tweens.h"
#include "engine/scene/define_component.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/resources/resource_manager.h"
#include "game/core/archive/archive.h"
#include "game/core/config/config_manager.h"
#include "game/screens/home/map_theme.h"
#include "game/screens/home/section_panel.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr std::string_view kMapSprites = "UI/Level";

const Vec3 kFlagStart{64, 660, 0};
constexpr float kFlagRestHeight = 160;
constexpr float kTipPopScale = 1.5f;

// Seconds
constexpr float kFlagDropTime = 0.3f, kFreeingTime = 0.3f;
constexpr float kTipPopTime = 0.3f, kUnlockEffectTime = 1;
constexpr float kArrivalWithTipTime = 1, kArrivalTime = 0.5f;

struct ModelPlace {
  Vec3 position, euler;
  float scale;
};
const ModelPlace kIslandPlace{{0, 0, 0}, {-60, -180, 0}, 50}, kBossPlace{{0, -3, 0}, {90, 0, 0}, 0.7f};

NodeRef PlaceModel(std::string_view folder, std::string_view name, NodeRef parent, const ModelPlace& place) {
  const NodeRef model = ResourceManager::instance().Instantiate(folder, name, parent);
  if (!model) return {};
  model->SetLocalPosition(place.position);
  model->SetLocalEuler(place.euler);
  model->SetLocalScale(Vec3(place.scale));
  return model;
}

int GuideLevel(EnumNoviceGuideID guide) { return Archive::Instance().GetGuideData(guide)->level; }

// Null if no row passes the test. If several do, the first in table order wins, so a level shows
// one gun, one talent and one branch at most.
template <class Row, class Test>
const Row* FirstRow(ConfigParser<Row>& table, Test test) {
  const auto& rows = table.GetDatas();
  const auto found = std::find_if(rows.begin(), rows.end(), test);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

DEFINE_COMPONENT(SectionInfo, Component);

void SectionInfo::Create(NodeRef obj) {
  click_ = obj->Need("click");
  map_ = obj->Need("map");
  map_ison_ = map_->Need<Image>("ison");
  flag_ = map_->Need("flag");
  shadow_ = map_->Need("shadow");
  level_type_ = map_->Need("type");
  tips_ = obj->Need("tips");
  BindButton(click_, [] { SectionPanel::instance().EnterGame(); });
  // The subscription holds a handle and tests it, as the event may come when the slot is gone.
  SEventSystem::Instance().Subscribe(EventID::REF_LEVEL_ITEM_DATA, [self = Handle(this)] {
    if (self) self->OnResetState();
  });
}

void SectionInfo::SetData(int level) {
  cur_level_ = level;
  config_ = level <= ConfigManager::MaxLevel ? ConfigManager::level_config.Find(level) : nullptr;
  // Off until OnResetState or GotoAnim finds this to be the current level's slot.
  click_->SetActive(false);
  config_ ? CreateMap() : CreateUnKnownMap();
  RefTips();
}

// Needs a config. A boss level in "Scenes_City_GoBi" gives "Hard_Gobi", and any other kind of
// level there "Normal_Gobi".
std::string SectionInfo::ChangeMap() const {
  const bool isBoss = config_->LevelType == EnumLevelType::BossLevel;
  return FormatText("{0}_{1}", isBoss ? "Hard" : "Normal", MapThemeOf(config_->SceneName).tileWord);
}

void SectionInfo::CreateModel() {
  if (model_) model_->Destroy();
  if (!config_) return;
  model_ = PlaceModel("Level", ChangeMap(), click_->Parent()->Parent()->Need("modelRoot"), kIslandPlace);
  if (model_ && config_->LevelType == EnumLevelType::BossLevel)
    PlaceModel("Characters", config_->BossModelPath, model_, kBossPlace);
}

void SectionInfo::CreateMap() {
  const EnumLevelType type = config_->LevelType;
  const bool isBoss = type == EnumLevelType::BossLevel;
  // The player's level is the one still to be beaten: at level 12, slot 11 is passed and slot 12
  // is not.
  const bool isPassed = cur_level_ < Archive::Instance().level;

  const std::string picture = ChangeMap();
  SetNativeIcon(map_->Need<Image>(), kMapSprites, picture);
  SetNativeIcon(map_ison_, kMapSprites, picture + "_isOn");
  // Full or empty at once here; PassAnim fills it gradually when the level is passed on screen.
  map_ison_->fill = isPassed ? 1 : 0;
  map_ison_->node().SetActive(!isBoss);
  flag_->SetActive(isPassed);
  shadow_->SetActive(isPassed);

  // The boss picture sits under level_type_, which is hidden on a passed level, so it is loaded
  // just when it will be seen.
  if (isBoss && !isPassed)
    SetNativeIcon(level_type_->Need<Image>("boss"), kMapSprites, config_->BossModelPath);
  level_type_->SetActive(!isPassed);
  level_type_->Need("boss")->SetActive(isBoss);
  level_type_->Need("coin")->SetActive(type == EnumLevelType::RewardLevel);
  level_type_->Need("supercoin")->SetActive(type == EnumLevelType::SuperLevel);

  click_->Need<Image>("check")->color = MapThemeOf(config_->SceneName).frame;
  SetText(map_->Need("level"), ToText(cur_level_));
  map_->Need("level")->SetActive(!isBoss);
}

void SectionInfo::CreateUnKnownMap() {
  SetNativeIcon(map_->Need<Image>(), kMapSprites, "map_normal");
  // The slot may have shown a real level before, so all that CreateMap can switch on is switched
  // off.
  for (const NodeRef& mark : {NodeRef(&map_ison_->node()), flag_, shadow_, level_type_})
    mark->SetActive(false);
  SetText(map_->Need("level"), "???");
  map_->Need("level")->SetActive(true);
}

void SectionInfo::OnResetState() {
  click_->SetActive(config_ && cur_level_ == Archive::Instance().level);
  RefTips();
}

void SectionInfo::HideTips() {
  for (const char* tip : {"weapon", "second", "talent", "branch"}) tips_->Need(tip)->SetActive(false);
}

void SectionInfo::RefTips() {
  HideTips();
  // With the player at 11, slots from 12 on show tips, and slot 11 does so just while a finished
  // chapter is celebrated.
  const int level = cur_level_, playerLevel = Archive::Instance().level;
  // A new chapter's first slot keeps its tips until the pass animation has popped them.
  if (!config_ || level < playerLevel || (level == playerLevel && !SectionPanel::instance().isPassAnim()))
    return;
  // These two guns are to come as a surprise, in battle.
  using enum EnumNoviceGuideID;
  if (level == GuideLevel(AssaultRifleGuide) || level == GuideLevel(ShotGunGuide)) return;

  const GunConfig* gun =
      FirstRow(ConfigManager::gun_configs, [=](auto& row) { return row.NeedLevel == level; });
  if (gun) ShowUnlockTip("weapon", gun->IconPath + gun->Icon);

  if (level == GuideLevel(LifeUpgrade)) ShowUnlockTip("second");

  const TalentConfig* talent =
      FirstRow(ConfigManager::talent_configs, [=](auto& row) { return row.LockLevel == level; });
  // The guide's level shows the general talents picture, even if a talent of its own unlocks
  // there.
  if (level == GuideLevel(TalentGuide)) {
    ShowUnlockTip("talent", "UI/Icon/talents");
  } else if (talent) {
    ShowUnlockTip("talent", talent->IconPath + talent->Icon);
  }

  const BranchLevelConfig* branch = FirstRow(ConfigManager::branch_level_configs, [=](auto& row) {
    return row.OpenLevel == level && row.BranchLevelType == EnumBranchLevelType::ONCE;
  });
  if (branch) ShowUnlockTip("branch", branch->IocnPath + branch->Icon);
}

void SectionInfo::ShowUnlockTip(std::string_view name, std::string_view icon) {
  // The last tip shown is the one kept for GotoAnim: if a level unlocks a gun and a branch, both
  // are visible but the branch pops. HideTips leaves this member alone, so the tip can still pop
  // after being hidden.
  cur_tips_ = tips_->Need(name);
  cur_tips_->SetActive(true);
  if (icon.empty()) return;
  // Splits folder from picture: "UI/Icon/talents" becomes "UI/Icon" and "talents".
  const std::size_t slash = icon.rfind('/');
  SetNativeIcon(cur_tips_->Need<Image>("icon"), icon.substr(0, slash), icon.substr(slash + 1));
}

Timer SectionInfo::PassAnim(std::function<void()> OnComplete, float waiting) {
  level_type_->SetActive(false);
  HideTips();
  click_->SetActive(false);
  // A drop still under way would fight the new one over the flag's position, for instance when the
  // animation is replayed.
  Tween::KillAll(flag_);
  flag_->SetLocalPosition(kFlagStart);
  flag_->SetActive(true);
  // Landing takes 0.3 seconds and the fill 0.3 more. A caller that waits 0.5 therefore goes on
  // while the island is still filling.
  TweenLocalY(flag_, kFlagRestHeight, kFlagDropTime).OnComplete([shadow = shadow_, overlay = map_ison_] {
    shadow->SetActive(true);
    PlaySound(AudioID::SOUND_FLAG01);
    TweenFill(overlay, 1, kFreeingTime);
  });
  // The wait is a timer of its own, apart from the tween, and cancelling it stops the callback but
  // not the flag.
  return Timer::After(waiting, std::move(OnComplete)).OwnedBy(map_);
}

Timer SectionInfo::GotoAnim(std::function<void()> OnComplete) {
  click_->SetActive(true);
  // Taken out of the member, so that a tip pops once and a second call finds none.
  const NodeRef tip = std::exchange(cur_tips_, {});
  // Started before the tip is looked at, so the callback comes with or without one: after 1 second
  // with a tip, 0.3 of it spent on the pop, or after 0.5 without.
  const Timer end =
      Timer::After(tip ? kArrivalWithTipTime : kArrivalTime, std::move(OnComplete)).OwnedBy(map_);
  if (!tip) return end;
  tip->SetActive(true);
  tip->SetLocalScale(Vec3(1));
  TweenScale(tip, Vec3(kTipPopScale), kTipPopTime).OnComplete([tip, self = Handle(this)] {
    self->HideTips();  // any other would cover the pin
    tip->SetLocalScale(Vec3(1));
    PlaySound(AudioID::SOUND_UNLOCK01);
    UIEffect::instance().Show(self->tips_->Need("effect"), "eff_ui_jiesuo_ico", kUnlockEffectTime);
  });
  return end;
}

}  // namespace tolvane
