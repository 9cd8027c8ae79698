#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "game/base.h"

namespace engine {
class Image;
}

namespace tolvane {

enum class RingColor { Green, Orange, Red };

// The progress ring of one pass condition, on the HUD and on the end panel.
class PassConditionsItem {
 public:
  // With no more hits than this left of `allowed`, the ring warns.
  static int HitWarningLevel(int allowed) { return allowed == 2 || allowed == 3 ? 1 : 2; }

  void Create(NodeRef root);
  // Puts the ring to use; Close puts it away.
  void Init();
  void Close();
  bool isActived() const { return is_actived_; }

  // Text and fill for each sort of condition.
  void ShowCount(int count, int goal);
  void ShowSeconds(int left, int limit);
  void ShowTimeUp();
  void ShowHits(int left, int allowed);
  void SetProgressColor(RingColor color);
  void HideProgressText();

  // The warning that the condition is about to be missed.
  void PlayIconAnim();
  void StopIconAnim();
  void PlaySuccessAnim();
  void OnBattleOver();
  // Stamps `isSuccess` on the ring, which takes 0.7 s; a ring that is not in use completes at once.
  void PlayOverAnim(std::function<void()> onAnimComplete);

  bool isSuccess = false;

 private:
  void SetData(std::string text, int part, int whole);

  bool is_actived_ = false;
  NodeRef root_, value_text_, success_obj_, success_effect_, fail_obj_, fail_effect_;
  Handle<Image> progerss_, icon_;
};

// Greys an icon, or gives it its colours back.
void SetGreyed(Handle<Image> icon, bool isGreyed);

}  // namespace tolvane
