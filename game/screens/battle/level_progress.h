#pragma once

#include "engine/core/handle.h"
#include "game/base.h"
#include "game/core/flow/level_item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tolvane {

// The bar of kills at the top of the HUD, with the count of monsters left and the level's number.
class LevelProgress {
 public:
  explicit LevelProgress(NodeRef root);

  void Init();
  // After a death or a summon. Summoned monsters raise the total.
  void OnRefMonsterNum();

 private:
  void ShowCount(int left, int total);

  Handle<Text> monster_num_;
  Handle<Image> progress_show_;
  NodeRef progress_icon_;
  LevelItem cur_item_;
  int monster_sum_ = 0;  // without summons
};

}  // namespace tolvane
