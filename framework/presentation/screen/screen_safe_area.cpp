#include "framework/presentation/screen/screen_safe_area.h"

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/input/input.h"
#include "engine/scene/define_component.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {
namespace {

Vec4 DeviceArea() { return {Device::Get().safeAreaPosition, Device::Get().safeAreaSize}; }

}  // namespace

DEFINE_COMPONENT(ScreenSafeArea, Component, maxRightUpPad, maxLeftBottomPad, isTest, testSafeArea);

void ScreenSafeArea::OnCreated() {
  if (instance_) {
    Log::Error("ScreenSafeArea may have only one instance");
  } else {
    instance_ = this;
  }
  safe_area_ = DeviceArea();
}

void ScreenSafeArea::OnUpdate() {
  if (isTest) {
    if (Input::Get().WasPressed(Key::E)) UseTestSafeArea();
  } else if (DeviceArea() != safe_area_) {
    ChangeSafeArea(DeviceArea());
  }
}

void ScreenSafeArea::ChangeSafeArea(const Vec4& area) {
  safe_area_ = area;
  const std::string text =
      FormatText("(x:{0}, y:{1}, width:{2}, height:{3})", area.x, area.y, area.z, area.w);
  Log::Message(FormatText("==============tmp: on safe area change {0} screen ({1},{2})", text, kScreenWidth,
                          kScreenHeight));
  onSafeAreaChange.Raise();
}

}  // namespace vantrobe
