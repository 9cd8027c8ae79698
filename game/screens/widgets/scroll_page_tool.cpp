/*
 * Keeps a current page and maps it to a scroll position from 0 to 1. Buttons, wheel, drags and the
 * InitManager calls all end in ChangePage, which clamps the page, sets the target and reports it.
 * OnUpdate then slides the view there unless a jump was asked for. An InitManager call or Open
 * must come first, since it sets the page count and binds the buttons.
 */
#include "game/screens/widgets/scroll_page_tool.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core/text/format_text.h"

namespace tolvane {
namespace {

constexpr float SCROLL_SMOOTH_TIME = 0.1f;
constexpr float kRestDistance = 0.01f;  // of the whole scroll range

// A drag shorter than kSwipeTime turns the page by its speed, a longer one by its distance.
constexpr float kSwipeTime = 0.4f;
constexpr float kSwipeSpeed = 0.2f;    // scroll ranges a second
constexpr float kDragDistance = 0.3f;  // pages

}  // namespace

DEFINE_COMPONENT(ScrollPageTool, Component, pageLastButton, pageNextButton, pageNumText, itemConnect,
                 scrollRect, buttonPageEnable);

void ScrollPageTool::Open(int num) { InitManager(itemConnect->node().ChildCount(), num, false); }

void ScrollPageTool::InitManager(int pageNum, int targetPage, bool isShowAnim) {
  BindButtons();
  page_count_ = pageNum;
  ChangePage(targetPage, isShowAnim);
}

void ScrollPageTool::InitManager(int allItemNum, Vec2 pageItemSize, bool isNeedChangeSize, int pageNum,
                                 bool /*isShowAnim*/) {
  // At least 1, so that the division below is defined.
  const int itemsPerPage = std::max(1, ToInt(pageItemSize.x * pageItemSize.y));
  // Rounds up, so a part-filled page counts: 13 items at 3 by 2 make (13 + 5) / 6 = 3 pages.
  InitManager((allItemNum + itemsPerPage - 1) / itemsPerPage, pageNum, true);
  if (!isNeedChangeSize) return;
  const GridLayout& grid = *itemConnect;
  // Each cell brings its spacing along, so pages are equally wide. With cells of 100, spacing of
  // 10 and 3 by 2 items, a page is 330 wide, and the height is 220 less the unused last gap, plus
  // padding.
  const Vec2 page = pageItemSize * (grid.cell + grid.spacing);
  const float height = grid.padding.Total().y + page.y - grid.spacing.y;
  Rect::Of(grid.node())->SetSize({page.x * page_count_, height});
}

void ScrollPageTool::ChangePage(int pageNum, bool isShowAnim) {
  // Comes first because it clamps now_page_, from which PagePosition() is computed.
  ChangePageText(pageNum);
  scroll_need_move_ = isShowAnim;
  scroll_target_value_ = PagePosition();
  scroll_move_speed_ = 0;
  if (!isShowAnim) scrollRect->SetScrollX(scroll_target_value_);
  // A pager without pages, such as the guns of a type that has none, has no page to show.
  if (page_count_ == 0) return;
  if (const auto callback = OnChangePage) callback(now_page_);
}

void ScrollPageTool::ChangePageText(int num) {
  // The outer max makes the page 0 when there are no pages, where the inner min gives -1.
  now_page_ = std::max(0, std::min(num, page_count_ - 1));
  if (pageNumText) pageNumText->text = FormatText("{0}/{1}", now_page_ + 1, page_count_);
  scrollRect->SetEnabled(page_count_ > 1);
  if (!buttonPageEnable) return;
  if (pageLastButton) pageLastButton->node().SetActive(now_page_ > 0);
  if (pageNextButton) pageNextButton->node().SetActive(now_page_ < page_count_ - 1);
}

void ScrollPageTool::BindButtons() {
  // InitManager may run many times, but a second listener would make one click turn two pages.
  if (std::exchange(is_regist_event_, true)) return;
  if (pageLastButton) pageLastButton->onClick.Add(this, [this] { Paging(-1); });
  if (pageNextButton) pageNextButton->onClick.Add(this, [this] { Paging(1); });
}

void ScrollPageTool::Paging(int step) {
  const int target = now_page_ + step;
  // A step past either end is dropped here, so it does not reach OnChangePage as a clamped one
  // would.
  if (target >= 0 && target < page_count_) ChangePage(target, true);
}

void ScrollPageTool::OnScroll(const Pointer&, float notches) {
  ChangePage(now_page_ + (notches > 0 ? -1 : 1), true);
}

void ScrollPageTool::OnUpdate() {
  if (scroll_need_move_) Slide();
  if (is_slide_) drag_time_ += Time::Delta();
}

// A critically damped spring, solved exactly so that the frame rate plays no part.
void ScrollPageTool::Slide() {
  const float gap = scrollRect->Scroll().x - scroll_target_value_;
  // The spring only approaches its target, so the last hundredth of the range is snapped to end
  // the slide.
  if (std::abs(gap) < kRestDistance) {
    scroll_need_move_ = false;
    return scrollRect->SetScrollX(scroll_target_value_);
  }
  constexpr float kStiffness = 2 / SCROLL_SMOOTH_TIME;
  const float decay = std::exp(-kStiffness * Time::Delta());
  // From rest with a gap of 0.5 and a frame of 0.05 s, stiffness 20 gives a drift of 0.5 and a
  // decay of about 0.368, so the gap shrinks to about 0.368.
  const float drift = (scroll_move_speed_ + kStiffness * gap) * Time::Delta();
  scroll_move_speed_ = (scroll_move_speed_ - kStiffness * drift) * decay;
  scrollRect->SetScrollX(scroll_target_value_ + (gap + drift) * decay);
}

void ScrollPageTool::OnBeginDrag(const Pointer&) {
  drag_time_ = 0;
  is_slide_ = true;
  // Otherwise the slide would pull against the finger.
  scroll_need_move_ = false;
}

void ScrollPageTool::OnEndDrag(const Pointer&) {
  is_slide_ = false;
  const float offset = scrollRect->Scroll().x - PagePosition();
  const int direction = offset < 0 ? -1 : 1;
  // Called even when the page is not turned, so that the view slides back to rest.
  ChangePage(now_page_ + (IsPageTurned(std::abs(offset)) ? direction : 0), true);
}

bool ScrollPageTool::IsPageTurned(float distance) const {
  if (drag_time_ < kSwipeTime) {
    // A swipe can begin and end within one frame.
    const float speed = distance / std::max(drag_time_, Time::RealDelta());
    // Negated so that 0 / 0, which is not a number, turns no page.
    if (!(speed >= kSwipeSpeed)) return false;
    Log::Message("速度过快切换：" + ToText(speed));
    return true;
  }
  // With 5 pages a page is 0.25 of the range, so a slow drag must cover 0.075.
  if (distance < PageAreaSize() * kDragDistance) return false;
  Log::Message("距离过长切换：" + ToText(distance));
  return true;
}

}  // namespace tolvane
