#pragma once

#include "game/base.h"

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
  void Tick();

 private:
  void FillSubscribe();
  void SetSubPanel();
  void ClosePanel();
  void ShowTips(NodeRef button, const char* textKey);
  static void GoReadUser(bool isManuals);

  NodeRef sub_obj_, sub_panel_;
  NodeRef auto_life_, big_bag_, first_diamond_;
  NodeRef sub_item_tips_;  // the bubble that explains a benefit
  float tips_time_ = 0;    // seconds until it is gone
  bool is_fill_ = false;   // the store's price is in
};

}  // namespace tolvane
