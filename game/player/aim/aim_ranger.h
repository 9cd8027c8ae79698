#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/base.h"

namespace engine {
class Rect;
}

namespace tolvane {

// One gun's spread circle under the crosshair, in screen pixels. It gives each pellet its screen point.
class AimRanger final : public Component {
  COMPONENT(AimRanger)

 public:
  void OnCreate(Handle<Rect> root) { root_ = root; }
  void SetRange(float range);
  void Show();
  void Hide();
  // Destroys the whole widget.
  void Destroy();

  Vec3 GetCenterPoint() const;
  // Even in radius, not in area, so pellets gather towards the centre.
  Vec2 GetRandomPoint(Vec2 aimScreenPos);

  // Pictures of the circle and of the last pellet, for DynamicConfig's debug switches. When they are not
  // set they are looked for as "RangeIndicatorImg" and "PosIndicatorImg".
  Handle<Rect> rangeIndicator, posIndicator;

 private:
  struct Indicator {
    bool isShown = false, wasSearched = false;
  };

  void ShowRangeIndicator(bool isShow);
  void ShowPosIndicator(bool isShow, Vec2 pos);
  void Switch(Handle<Rect>& picture, Indicator& state, bool isShow, std::string_view kind,
              std::string_view name);

  Handle<Rect> root_;
  float range_ = 10;
  Indicator range_state_, pos_state_;
};

}  // namespace tolvane
