#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/motion/timer.h"
#include "framework/core/singleton.h"
#include "game/base.h"

namespace engine {
class ClipPlayer;
}

namespace tolvane {

class CenterOnItem;
class SectionInfo;

// The home screen's level map: the player's chapter as ten slots on a strip that scrolls, and one more slot
// on which a finished chapter's boss is celebrated. Its animations run on game time.
class SectionPanel : public Singleton<SectionPanel> {
 public:
  void Create(NodeRef root);
  // Redraws the chapter and its background.
  void Init();
  // Scrolls to the current level, at once with `isMoment`, and makes its slot the one to tap.
  void MoveAnim(bool isMoment);
  // Plants the flag on the level just passed, moves on to the next and shows what that unlocks.
  void EnterPassAnim(std::function<void()> isComplete);
  // Ends it where it is, without the callback.
  void StopPassAnim();
  void EnterGame();
  // Undoes whatever the map's clips have left.
  void ResetScale();

  // A finished chapter is being celebrated.
  bool isPassAnim() const { return is_pass_anim_; }

 private:
  Handle<SectionInfo> MakeSlot(NodeRef place) const;
  // The slot that shows `level` in that level's chapter.
  Handle<SectionInfo> GetLevelObj(int level) const;
  void SetSectionItemData();
  void ChangeBgImg();
  void CenterOnCurLevel(bool isMoment);
  void PassSection();
  void ContinueAnim();

  bool is_pass_anim_ = false;
  bool first_enter_ = true;
  std::function<void()> on_pass_complete_;
  Timer pass_step_;  // the wait that the pass animation is in
  NodeRef root_, bg_root_, target_item_;
  Handle<ClipPlayer> map_anim_;
  Handle<CenterOnItem> centeron_item_;
  Handle<SectionInfo> boss_level_;
  std::vector<Handle<SectionInfo>> section_info_list_;
};

}  // namespace tolvane
