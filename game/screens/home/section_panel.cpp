/*
 * Shows the player's chapter on ten reused slots and leads the pass animation through its steps.
 * EnterPassAnim plants the flag, on the passed level's slot or on the boss slot at a chapter's
 * end; ContinueAnim then scrolls, waits and lets the new level's slot announce itself before the
 * caller's callback runs. Each step stores its timer in pass_step_, so StopPassAnim can break the
 * chain anywhere by cancelling one timer. Create must run before the rest, since it finds the
 * nodes and fills the slots.
 */
#include "game/screens/home/section_panel.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/motion/timer.h"
#include "engine/ui/rect.h"
#include "game/core/archive/archive.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/flow/level.h"
#include "game/screens/home/map_theme.h"
#include "game/screens/home/section_info.h"
#include "game/screens/root/main_ui.h"
#include "game/screens/ui_system.h"
#include "game/screens/widgets/center_on_item.h"
#include "game/screens/widgets/screen_helpers.h"
#include "game/screens/widgets/ui_effect.h"

namespace tolvane {
namespace {

constexpr int kChapterLevels = 10;

// Seconds
constexpr float kLevelPassTime = 0.5f, kChapterPassTime = 3;
constexpr float kScrollTime = 0.5f;
constexpr float kCoverTime = 0.2f;

int PlayerLevel() { return Archive::Instance().level; }

// Levels 1, 10, 11 and 23 give 0, 9, 0 and 2. Anything below 1 counts as 1, which keeps the index
// in range.
int SlotIndex(int level) { return (std::max(level, 1) - 1) % kChapterLevels; }

}  // namespace

void SectionPanel::Create(NodeRef root) {
  root_ = root;
  bg_root_ = root->Need("Bg");
  map_anim_ = root->Need<ClipPlayer>();
  centeron_item_ = root->Need<CenterOnItem>("LevelsList");
  target_item_ = root->Need("Item");
  target_item_->SetActive(false);
  for (const MapTheme& theme : kMapThemes)
    UIEffect::instance().Show(bg_root_->Need(theme.background), theme.effect);

  const NodeRef content = root->Need("LevelsList/Viewport/Content");
  boss_level_ = MakeSlot(content->Need("BossLevel"));
  boss_level_->node().SetActive(false);
  // Added in order, so that slot N stands at index N - 1, as GetLevelObj expects.
  for (int number = 1; number <= kChapterLevels; ++number) {
    const NodeRef place = content->Need(FormatText("Section{0}", number));
    const Vec2 size = Rect::Of(*place)->Size();
    Log::Message(FormatText("坐标为：{0}  {1}", size.x, size.y));
    section_info_list_.push_back(MakeSlot(place));
  }

  const NodeRef replay = root->Need("btn");
  replay->SetActive(DynamicConfig::instance()->isDebugMode);
  // Replays the chapter's end with no callback set, so ContinueAnim scrolls back to the current
  // level and stops there.
  BindButton(replay, [this] { PassSection(); });
  Init();
}

Handle<SectionInfo> SectionPanel::MakeSlot(NodeRef place) const {
  const Handle<SectionInfo> slot = place->Add<SectionInfo>();
  slot->Create(AddRow(target_item_, place->Need("modelPos"), target_item_->name));
  return slot;
}

Handle<SectionInfo> SectionPanel::GetLevelObj(int level) const {
  return section_info_list_[SlotIndex(level)];
}

void SectionPanel::Init() {
  SetSectionItemData();
  ChangeBgImg();
}

void SectionPanel::SetSectionItemData() {
  // The chapter's first level: at level 23 this is 23 - 2 = 21, and the slots get 21 to 30.
  int level = PlayerLevel() - SlotIndex(PlayerLevel());
  for (const Handle<SectionInfo>& slot : section_info_list_) slot->SetData(level++);
}

void SectionPanel::ChangeBgImg() {
  const std::string& scene = Level::RowOrNearest(PlayerLevel()).SceneName;
  for (const MapTheme& theme : kMapThemes) {
    for (const NodeRef& themed : {bg_root_, root_->Need("Name")}) {
      // For a scene that has no theme, every background and name is switched off.
      themed->Need(theme.background)->SetActive(theme.scene == scene);
    }
  }
}

void SectionPanel::MoveAnim(bool isMoment) {
  CenterOnCurLevel(isMoment);
  // On this event each slot compares its level with the player's, so the old slot stops taking
  // taps and the new one starts.
  SEventSystem::Instance().Publish(EventID::REF_LEVEL_ITEM_DATA);
}

void SectionPanel::CenterOnCurLevel(bool isMoment) {
  centeron_item_->Move(&GetLevelObj(PlayerLevel())->node(), isMoment);
}

void SectionPanel::EnterPassAnim(std::function<void()> isComplete) {
  on_pass_complete_ = std::move(isComplete);
  // True at 11, 21 and so on, when the level just passed closed a chapter. It has to be set before
  // PassSection, whose redraw makes the slots ask isPassAnim whether to keep the new level's tips.
  is_pass_anim_ = PlayerLevel() > kChapterLevels && SlotIndex(PlayerLevel()) == 0;
  if (is_pass_anim_) return PassSection();
  pass_step_ = GetLevelObj(PlayerLevel() - 1)->PassAnim([this] { ContinueAnim(); }, kLevelPassTime);
}

void SectionPanel::PassSection() {
  Init();
  // The strip is still at the old chapter's end, and the boss slot lies over its start.
  centeron_item_->Move(&section_info_list_.front()->node(), true);
  // The ten slots already show the new chapter, so the finished level, 10 for a player now at 11,
  // is drawn here.
  boss_level_->SetData(PlayerLevel() - 1);
  map_anim_->Play("PassLevel");
  PlaySound(AudioID::SOUND_CHAPTERWIN01);
  pass_step_ = boss_level_->PassAnim([this] { ContinueAnim(); }, kChapterPassTime);
}

void SectionPanel::ContinueAnim() {
  // After a chapter's end the strip is already at the new first slot, so there is nothing to
  // scroll.
  if (!std::exchange(is_pass_anim_, false)) CenterOnCurLevel(false);
  if (!on_pass_complete_) return;
  // The callback moves from the member into the timer, and so runs once. The wait matches the
  // scroll, and GotoAnim's timer then takes this one's place.
  pass_step_ = Timer::After(kScrollTime, [this, done = std::exchange(on_pass_complete_, {})] {
                 pass_step_ = GetLevelObj(PlayerLevel())->GotoAnim(done);
               }).OwnedBy(root_);
}

void SectionPanel::StopPassAnim() {
  // By now the callback may be held by the timer and not the member, so both are dropped.
  pass_step_.Cancel();
  on_pass_complete_ = {};
  is_pass_anim_ = false;
}

void SectionPanel::EnterGame() {
  // Just the first battle since start-up gets the loading cover, for 0.2 seconds.
  if (std::exchange(first_enter_, false)) {
    SEventSystem::Instance().Publish(EventID::ON_OPEN_LOAD_PANEL);
    Timer::After(kCoverTime, [] { SEventSystem::Instance().Publish(EventID::ON_CLOSE_LOAD_PANEL); });
  }
  MoveAnim(false);
  map_anim_->Play("EnterLevel");
  UISystem::mainui().StartPlay();
}

void SectionPanel::ResetScale() {
  // Jumps without scrolling, and by its event also brings the slots' taps and tips up to date.
  MoveAnim(true);
  root_->SetLocalScale(Vec3(1));
  root_->Need<Image>("Mask")->color = {0, 0, 0, 0};
  boss_level_->node().SetActive(false);
}

}  // namespace tolvane
