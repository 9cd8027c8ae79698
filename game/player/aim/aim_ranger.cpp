/*
 * Scatters pellets over a gun's spread circle and can picture the result. SetRange fixes the
 * radius; GetRandomPoint draws a point within it and brings both pictures in line with the debug
 * switches as it goes. Both pictures pass through Switch, which does work only when their state
 * changes.
 */
#include "game/player/aim/aim_ranger.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/define_component.h"
#include "engine/ui/rect.h"
#include "framework/core/text/format_text.h"
#include "framework/core/util/utils.h"
#include "game/core/config/dynamic_config.h"

namespace tolvane {

DEFINE_COMPONENT(AimRanger, Component, rangeIndicator, posIndicator);

void AimRanger::SetRange(float range) {
  range_ = range;
  // The range is a radius and the size a diameter: a range of 10 makes a picture 20 wide.
  if (rangeIndicator) rangeIndicator->SetSize(Vec2(2 * range));
}

void AimRanger::Show() { root_->node().SetActive(true); }
void AimRanger::Hide() { root_->node().SetActive(false); }
void AimRanger::Destroy() { root_->node().Destroy(); }

Vec3 AimRanger::GetCenterPoint() const { return root_->node().Position(); }

Vec2 AimRanger::GetRandomPoint(Vec2 aimScreenPos) {
  // Without a spread the aim point is returned as it is, and the pictures keep their last state.
  if (Utils::FloatEqual(range_, 0)) return aimScreenPos;
  const float radius = Random::Range(0.0f, range_);
  const float angle = glm::radians(static_cast<float>(Random::Range(0, 360)));
  const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * radius;

  ShowRangeIndicator(DynamicConfig::instance()->isShowAnimRange);
  ShowPosIndicator(DynamicConfig::instance()->isShowAimPos, root_->Pos() + offset);
  // The picture moves by the same offset from the widget's own position, while the pellet's point
  // starts from the caller's.
  return aimScreenPos + offset;
}

void AimRanger::ShowRangeIndicator(bool isShow) {
  Switch(rangeIndicator, range_state_, isShow, "range", "RangeIndicatorImg");
  // Switch may have only just found the picture, and an earlier SetRange could not size it then.
  if (isShow) SetRange(range_);
}

void AimRanger::ShowPosIndicator(bool isShow, Vec2 pos) {
  Switch(posIndicator, pos_state_, isShow, "pos", "PosIndicatorImg");
  if (isShow && posIndicator) posIndicator->SetPos(pos);
}

void AimRanger::Switch(Handle<Rect>& picture, Indicator& state, bool isShow, std::string_view kind,
                       std::string_view name) {
  // This runs for each pellet, so an unchanged state ends here.
  if (std::exchange(state.isShown, isShow) == isShow) return;
  // The search by name is made once; a failed one is not repeated, nor is its warning.
  if (!picture && !std::exchange(state.wasSearched, true)) {
    if (const NodeRef found = root_->node().Find(name)) {
      picture = Rect::Of(*found);
    } else {
      Log::Warning(FormatText("enabled show {0} indicator, but not set indicator and not find by name '{1}'",
                              kind, name));
    }
  }
  if (picture) picture->node().SetActive(isShow);
}

}  // namespace tolvane
