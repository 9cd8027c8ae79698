/*
 * Paints the tree below a canvas, parents before children and siblings in list order. Canvas::Draw
 * starts a TreePainter, whose Paint hands tint, dip and clip down by value, so nothing a node
 * changes reaches its siblings. A canvas enters itself in UiSystem's list when it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/define_component.h"
#include "engine/ui/control.h"
#include "engine/ui/easel.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kDipDepth = 6;
constexpr float kDipScale = 0.965f;
constexpr Color kDipShade{0.84f, 0.84f, 0.88f};
constexpr Color kLockedShade{0.58f, 0.58f, 0.64f};

// What a node hands down to those below it.
struct Inherited {
  Color tint;
  std::optional<Mat4> dip;  // from the world to the world
  Area clip = kScreenArea;
};

void ApplyControl(const Control& control, Inherited& state) {
  if (control.dims && !control.interactable) state.tint = state.tint * kLockedShade;
  const float dip = control.Dip();
  if (dip <= 0) return;
  Node& node = control.node();
  const Vec3 centre = node.ToWorld(Vec3(Rect::Of(node)->Box().Centre(), 0));
  const Vec3 sunk = centre - Vec3(node.WorldMatrix()[1]) * kDipDepth * dip;
  const float scale = Lerp(1, kDipScale, dip);
  // Shrinks about the centre and sinks it along the node's own up axis. With the centre at (100,
  // 50), dip 1 and an upright, unscaled node, sunk is (100, 44) and the offset (3.5, -4.25), which
  // takes the centre to (100, 44).
  state.dip = Compose(sunk - centre * scale, Quat(), Vec3(scale));
  state.tint = state.tint * Lerp(Color(), kDipShade, dip);
}

class TreePainter {
 public:
  TreePainter(Painter& painter, const Node& canvas, bool isScreen) : painter_(painter) {
    if (isScreen) screen_.emplace(canvas);
  }

  void Paint(Node& node, Inherited state) {
    if (!node.IsActiveSelf()) return;
    bool clips = false;
    // All components hand down before any is painted, so a UiGroup listed after an image still
    // fades it.
    for (const auto& component : node.ComponentList()) clips |= Inherit(*component, state);
    for (const auto& component : node.ComponentList()) PaintComponent(*component, state);

    // Comes after the node's own components, so a Clipper cuts what lies below its node and not
    // the node's own picture.
    if (clips && screen_) state.clip = state.clip.Intersect(screen_->BoundsOf(node, Rect::Of(node)->Box()));
    if (state.clip.IsEmpty()) return;
    for (const auto& child : node.ChildList()) Paint(*child, state);
  }

 private:
  // Returns whether the component clips.
  static bool Inherit(const Component& component, Inherited& state) {
    if (!component.IsEnabled()) return false;
    if (typeid(component) == typeid(UiGroup)) {
      state.tint.a *= Clamp01(static_cast<const UiGroup&>(component).alpha);
    } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
      ApplyControl(*control, state);
    }
    return typeid(component) == typeid(Clipper);
  }

  // A drawable that draws its descendants, such as a nested canvas, is passed over: this walk
  // reaches its children anyway.
  void PaintComponent(Component& component, const Inherited& state) {
    if (!component.IsEnabled()) return;
    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
      PaintGraphic(*graphic, state);
    } else if (auto* drawable = dynamic_cast<Drawable*>(&component);
               drawable && !drawable->DrawsDescendants()) {
      Clip(state.clip);
      drawable->Draw(painter_);
    }
  }

  void PaintGraphic(Graphic& graphic, const Inherited& state) {
    // Put this way round, the test also skips a NaN alpha.
    if (!(state.tint.a * graphic.color.a > 0)) return;
    const Node& node = graphic.node();
    const Area box = graphic.GetRect()->Box();
    if (screen_ && IsFarOutside(screen_->BoundsOf(node, box), state.clip)) return;
    Clip(state.clip);
    graphic.Paint(Easel(painter_, node.WorldMatrix(), state.dip, state.tint, graphic.material.get()), box);
  }

  // Outlines and overflowing text reach a little beyond their rectangle.
  static bool IsFarOutside(const Area& bounds, const Area& clip) {
    constexpr float kReach = 64;
    return Area{bounds.min - kReach, bounds.max + kReach}.Intersect(clip).IsEmpty();
  }

  void Clip(const Area& clip) {
    painter_.SetClip(clip == kScreenArea ? std::nullopt : std::optional(ClipRect{clip.min, clip.max}));
  }

  Painter& painter_;
  std::optional<ScreenSpace> screen_;
};

}  // namespace

DEFINE_COMPONENT(Canvas, Drawable, space);

Handle<Canvas> Canvas::Outermost(const Node& node) {
  // Asks the parents first, so the canvas nearest the root wins over the node's own.
  const Handle<Canvas> above = node.Parent() ? Outermost(*node.Parent()) : nullptr;
  return above ? above : node.Get<Canvas>();
}

void Canvas::OnCreated() {
  const Handle<Rect> rect = Rect::Of(node());
  if (space != CanvasSpace::Screen || Outermost(node()).Get() != this) return;
  rect->SetSize(kScreenArea.Size());
  // A layer that was set to something else is kept.
  if (node().layer == kDefaultLayer) node().layer = kUiLayer;
}

void Canvas::OnEnabled() { UiSystem::Get().canvases.Add(this); }

void Canvas::Draw(Painter& painter) {
  const bool isScreen = space == CanvasSpace::Screen;
  if (isScreen) painter.SetView(View::Screen(node().WorldMatrix()));
  TreePainter(painter, node(), isScreen).Paint(node(), {});
}

}  // namespace engine
