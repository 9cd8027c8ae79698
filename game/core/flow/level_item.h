#pragma once

#include "engine/core/handle.h"
#include "game/base.h"

namespace engine {
class Text;
}

namespace tolvane {

// A level's number, with a bubble that announces a boss, reward or super level.
class LevelItem {
 public:
  // `root` has "Text" and "bubble", the latter with "bossTips", "rewardTips" and "superTips".
  void Create(NodeRef root);
  void Init(int level);

 private:
  void SetData();

  int cur_level_ = 0;
  Handle<Text> lv_txt_;
  NodeRef bubble_, boss_tips_, reward_tips_, super_tips_;
};

}  // namespace tolvane
