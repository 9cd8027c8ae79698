#pragma once

#include "game/base.h"

namespace vantrobe {
class CountDownText;
}

namespace tolvane {

// What the gatling button offers when there is no video: the battle stands still for ten seconds, then one
// of the day's free uses is spent on the gatling. The wait cannot be cancelled.
class AdLoadFailPanel {
 public:
  void Create(NodeRef root);
  void Init();
  // Does nothing when no free use is left.
  void ShowGatlinFail();

  void Open();
  void Close();
  void OnShowComplete();

 private:
  NodeRef ad_load_fail_panel_, gatlin_ad_bg_, gatlin_ad_obj_;
  Handle<CountDownText> count_down_;
};

}  // namespace tolvane
