#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/base.h"

namespace engine {
class Button;
class GridLayout;
class ScrollView;
class Text;
}  // namespace engine

namespace tolvane {

// Makes the sideways scroll view on its node rest on whole pages, turned by a swipe or by two buttons.
// Pages count from 0, and any page asked for is clamped to those there are.
class ScrollPageTool final : public Component, public DragListener {
  COMPONENT(ScrollPageTool)

 public:
  // One page for each child of `itemConnect`; jumps to page `num`.
  void Open(int num);
  void InitManager(int pageNum, int targetPage, bool isShowAnim);
  // Pages of `pageItemSize` columns and rows of items. It always slides to `pageNum`.
  void InitManager(int allItemNum, Vec2 pageItemSize, bool isNeedChangeSize, int pageNum, bool isShowAnim);

  void ChangePage(int pageNum, bool isShowAnim);
  // Brings the page text and the buttons in line with that page, without scrolling.
  void ChangePageText(int num);
  int GetPageNum() const { return now_page_; }
  void SetButtonStatus(bool isManaged) { buttonPageEnable = isManaged; }

  Handle<Button> pageLastButton, pageNextButton;
  Handle<Text> pageNumText;  // optional
  Handle<GridLayout> itemConnect;
  Handle<ScrollView> scrollRect;
  bool buttonPageEnable = true;  // hide the button that leads nowhere
  // Also called when the page stays the same.
  std::function<void(int)> OnChangePage;

  void OnBeginDrag(const Pointer&) override;
  void OnEndDrag(const Pointer&) override;
  // The wheel turns pages too, instead of leaving the view between two.
  void OnScroll(const Pointer&, float notches) override;

 private:
  void OnUpdate() override;

  void BindButtons();
  void Paging(int step);
  void Slide();
  bool IsPageTurned(float distance) const;
  // In the scroll view's 0 to 1.
  float PageAreaSize() const { return page_count_ > 1 ? 1.0f / (page_count_ - 1) : 0; }
  float PagePosition() const { return now_page_ * PageAreaSize(); }

  int now_page_ = 0, page_count_ = 0;
  bool is_regist_event_ = false;
  bool scroll_need_move_ = false;
  float scroll_target_value_ = 0, scroll_move_speed_ = 0;
  bool is_slide_ = false;  // a finger drags it
  float drag_time_ = 0;
};

}  // namespace tolvane
