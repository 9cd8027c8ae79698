/*
 * Turns the level's kill counts into a text, a fill and a marker that travels with the fill. Init
 * takes the configured total and must come before the refreshes, which add the summons to it and
 * glide to the new share.
 */
#include "game/screens/battle/level_progress.h"

#include "engine/motion/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/archive/archive.h"
#include "game/core/flow/game.h"
#include "game/core/flow/level.h"
#include "game/monsters/monster_manager.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr Vec3 kLevelBeginPos{-345, 0, 0}, kLevelEndPos{345, 0, 0};
constexpr float kProgressGlideSeconds = 0.5f;

}  // namespace

LevelProgress::LevelProgress(NodeRef root)
    : monster_num_(root->Need<Text>("monster_num")),
      progress_show_(root->Need<Image>("progress_show")),
      progress_icon_(root->Need("progress_icon")) {
  cur_item_.Create(root->Need("cur_level"));
}

void LevelProgress::Init() {
  cur_item_.Init(Archive::Instance().level);
  monster_sum_ = Game::instance().cur_level().config->TotalMonsterCount;
  ShowCount(monster_sum_, monster_sum_);
  // A glide still running from before would pull the bar away from zero again.
  Tween::KillAll(progress_show_);
  Tween::KillAll(progress_icon_);
  progress_show_->fill = 0;
  progress_icon_->SetLocalPosition(kLevelBeginPos);
}

void LevelProgress::OnRefMonsterNum() {
  const MonsterManager& monsters = Game::instance().cur_level().monster_manager();
  const int total = monster_sum_ + monsters.summonCount();
  const int killed = monsters.deadCount();
  ShowCount(total - killed, total);

  // With 20 configured, 5 summoned and 10 dead, the text reads 15/25 and the share is 0.4, so the
  // marker goes to -345 + 0.4 * 690 = -69. A total of 0 gives 0 and no division.
  const float share = total > 0 ? Clamp01(static_cast<float>(killed) / static_cast<float>(total)) : 0;
  TweenFill(progress_show_, share, kProgressGlideSeconds);
  TweenLocalPosition(progress_icon_, Lerp(kLevelBeginPos, kLevelEndPos, share), kProgressGlideSeconds);
}

void LevelProgress::ShowCount(int left, int total) {
  // The text goes with the last monster and returns if a summon raises the count.
  monster_num_->node().SetActive(left != 0);
  monster_num_->text = FormatText("<color=#ff4500>{0}</color>/{1}", left, total);
}

}  // namespace tolvane
