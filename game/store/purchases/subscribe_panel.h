#pragma once

#include "game/base.h"
#include "game/screens/widgets/fading_tip.h"

namespace tolvane {

// The popup that offers the subscription: from the shop, and by itself once a day.
class SubscribePanel {
 public:
  void Create(NodeRef root);
  void Open();
  // Whether it should open by itself now.
  bool OnCheckShowSubscribe() const;
  // The player has become a member: marks what is theirs and closes.
  void RefSubPanel();

 private:
  void FillSubscribe();
  void SetSubPanel();
  void ClosePanel();
  void ShowTips(NodeRef button, const char* textKey);
  static void GoReadUser(bool isManuals);

  NodeRef sub_obj_, sub_panel_;
  NodeRef auto_life_, big_bag_, first_diamond_;
  FadingTip sub_item_tips_;
  bool is_fill_ = false;  // the store's price is in
};

}  // namespace tolvane
