/*
 * Slides a content rectangle within its parent, the viewport, by finger, wheel or a direct scroll
 * value. One finger at a time owns the drag; while it holds on, each frame tracks the content's
 * speed, and after it lets go, that speed carries the content on and a spring brings it back from
 * past an end. The allowed positions are worked out from the current sizes whenever they are
 * needed, and every move passes through one step that leaves axes that do not scroll alone.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

// Rates are per second: each is the exponent of a decay.
constexpr float kGlideDrag = 2.6f;
constexpr float kOvershootDrag = 28;
constexpr float kSpringRate = 13;
constexpr float kVelocityTracking = 22;
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;
// However far the finger pulls past an end, the content follows by less than this.
constexpr float kMaxPull = 320;
constexpr float kWheelStep = 150;

// Decays over successive frames multiply to the decay over their total time, so the motion hardly
// depends on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

DEFINE_COMPONENT(ScrollView, Component, content, horizontal, vertical, inertia);

void ScrollView::OnCreated() { Rect::Of(node()); }

void ScrollView::OnDisabled() {
  finger_.reset();
  velocity_ = {};
}

Handle<Rect> ScrollView::Viewport() const { return Rect::Of(*content->node().Parent()); }

// The range of content positions, not of edges. Content 1000 wide in a view 300 wide has 700 to
// spare: at the highest position the left edges meet, at the lowest the right edges.
Area ScrollView::Travel() {
  const Vec2 size = content->Size();
  const Area view = Viewport()->Box();
  const Vec2 spare = glm::max(size - view.Size(), Vec2(0));
  // Content smaller than the viewport rests where its pivot says.
  const Vec2 restingMin = view.min + glm::max(view.Size() - size, Vec2(0)) * content->Pivot();
  const Vec2 contentMin = Vec2(content->node().LocalPosition()) + content->Box().min;
  const Vec2 highest = content->Pos() + restingMin - contentMin;
  return {highest - spare, highest};
}

Vec2 ScrollView::Scroll() {
  const Area travel = Travel();
  Vec2 scroll;
  for (int axis : {0, 1}) {
    const float length = travel.Size()[axis];
    // Zero is the highest position, where the left or bottom edges meet. Content that fits has
    // almost no length to divide by, so its scroll stays 0.
    if (length > kRestingDistance) scroll[axis] = (travel.max - content->Pos())[axis] / length;
  }
  return scroll;
}

void ScrollView::SetScroll(Vec2 scroll) {
  for (int axis : {0, 1}) ScrollAxis(axis, scroll[axis]);
}

void ScrollView::ScrollAxis(int axis, float scroll) {
  if (!Scrolls(axis)) return;
  const Area travel = Travel();
  Vec2 pos = content->Pos();
  pos[axis] = Lerp(travel.max[axis], travel.min[axis], Clamp01(scroll));
  velocity_[axis] = 0;
  MoveTo(pos);
  // A drag in progress goes on from here, and the jump does not count as finger speed.
  pulled_to_ = last_frame_pos_ = pos;
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
  if (finger_ || !content) return;
  finger_ = pointer.id;
  velocity_ = {};
  pulled_to_ = last_frame_pos_ = content->Pos();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (finger_ != pointer.id) return;
  Rect& viewport = *Viewport();
  // Subtracting two converted points leaves only the movement, in the viewport's own units
  // whatever its scale or rotation.
  pulled_to_ +=
      viewport.ScreenToLocal(pointer.position) - viewport.ScreenToLocal(pointer.position - pointer.delta);

  const Area travel = Travel();
  const Vec2 inside = glm::clamp(pulled_to_, travel.min, travel.max);
  const Vec2 past = pulled_to_ - inside;
  // Pulling 320 past an end moves the content about 107, and 640 moves it 160. pulled_to_ keeps
  // the full distance, so the way back follows the same curve.
  MoveTo(inside + past * kMaxPull / (glm::abs(past) + 2 * kMaxPull));
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
  if (finger_ != pointer.id) return;
  finger_.reset();
  if (!inertia) velocity_ = {};
}

void ScrollView::OnScroll(const Pointer&, float notches) {
  // A view without inertia is a pager, which the wheel would leave between two pages.
  if (finger_ || !inertia) return;
  // A speed v under this drag glides about v / kGlideDrag in all, so the factor makes one notch
  // worth about kWheelStep.
  velocity_ += Vec2(1, -1) * notches * kWheelStep * kGlideDrag;
}

void ScrollView::OnAfterFrame() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (finger_) {
    const Vec2 speed = (content->Pos() - last_frame_pos_) / seconds;
    // Blends over several frames, so one uneven frame before the finger lifts does not decide the
    // glide. At 60 frames a second about 69 percent of the old velocity stays.
    velocity_ = Lerp(speed, velocity_, Decay(kVelocityTracking, seconds));
    last_frame_pos_ = content->Pos();
  } else {
    Glide(seconds);
  }
}

void ScrollView::Glide(float seconds) {
  const Area travel = Travel();
  Vec2 pos = content->Pos();
  // Something other than MoveTo has moved the content, so it is put within range at once and the
  // old glide is dropped.
  if (glm::distance(pos, moved_to_) > kRestingDistance) {
    pos = glm::clamp(pos, travel.min, travel.max);
    velocity_ = {};
  }

  pos += velocity_ * seconds;
  const Vec2 inside = glm::clamp(pos, travel.min, travel.max);
  for (int axis : {0, 1}) {
    const float past = (pos - inside)[axis] * Decay(kSpringRate, seconds);
    // At 60 frames a second, 40 past an end shrinks to about 32 in one frame; the last half unit
    // snaps to the end, since a decay alone never gets there.
    pos[axis] = inside[axis] + (std::abs(past) > kRestingDistance ? past : 0);
    velocity_[axis] *= Decay(past != 0 ? kOvershootDrag : kGlideDrag, seconds);
    if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
  }
  MoveTo(pos);
}

void ScrollView::MoveTo(Vec2 pos) {
  // Starts from the present position so that an axis that does not scroll keeps it. Glide later
  // compares against this record.
  moved_to_ = content->Pos();
  for (int axis : {0, 1}) {
    if (Scrolls(axis)) moved_to_[axis] = pos[axis];
  }
  content->SetPos(moved_to_);
}

}  // namespace engine
