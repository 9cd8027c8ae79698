/*
 * Looks up the widgets of a level label once and refills them for each level number it is given.
 * Create must run before Init, because SetData writes to the nodes that Create found.
 */
#include "game/core/flow/level_item.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "framework/core/config/config_parser.h"
#include "game/core/config/config_manager.h"
#include "game/core/config/rows/level_config.h"

namespace tolvane {

void LevelItem::Create(NodeRef root) {
  lv_txt_ = root->Need<Text>("Text");
  bubble_ = root->Need("bubble");
  boss_tips_ = bubble_->Need("bossTips");
  reward_tips_ = bubble_->Need("rewardTips");
  super_tips_ = bubble_->Need("superTips");
}

void LevelItem::Init(int level) {
  cur_level_ = level;
  SetData();
}

void LevelItem::SetData() {
  const bool isBeyondLast = cur_level_ > ConfigManager::MaxLevel;
  lv_txt_->text = isBeyondLast ? "??" : std::to_string(cur_level_);

  // A level past the last, or one without a row, counts as a common level, so none of the tips
  // shows and the bubble is hidden.
  const LevelConfig* row = isBeyondLast ? nullptr : ConfigManager::level_config.Find(cur_level_);
  const EnumLevelType type = row ? row->LevelType : EnumLevelType::CommonLevel;
  boss_tips_->SetActive(type == EnumLevelType::BossLevel);
  reward_tips_->SetActive(type == EnumLevelType::RewardLevel);
  super_tips_->SetActive(type == EnumLevelType::SuperLevel);
  // Reads the tips' own flags, which do not depend on whether the bubble above them is active at
  // the moment.
  bubble_->SetActive(boss_tips_->IsActiveSelf() || reward_tips_->IsActiveSelf() ||
                     super_tips_->IsActiveSelf());
}

}  // namespace tolvane
