/*
 * Steps a spotlight mask through two targets and reads its radius from the material's _Slider
 * value. The radius shrinks below 40 within a second, and a click on the first target moves the
 * light on to the second.
 */
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "game/daily/guide/circle_shader_controller.h"
#include "game/daily/guide/event_through.h"
#include "tests/support/engine_test.h"

namespace tolvane {
namespace {

using GuideTest = EngineTest;

TEST_F(GuideTest, TheSpotlightOpensAsWideForALaterTargetAsForAnEarlierOne) {
  const NodeRef canvas = Spawn(R"(
    <Node pos="540 960 0" layer="UI"><Canvas/>
      <Node name="Mask">
        <Rect anchor="stretch"/>
        <Image material="Materials/Spotlight"/>
        <CircleShaderController Targets="../Corner, ../Middle"/>
      </Node>
      <Node name="Corner" active="false"><Rect pos="-480 -900" size="40"/><Node name="ClickAnim"/></Node>
      <Node name="Middle" active="false"><Rect size="40"/><Node name="ClickAnim"/></Node>
    </Node>)");
  const auto radius = [mask = canvas->Need<Image>("Mask")] { return mask->material->GetFloat("_Slider"); };
  const float opened = radius();
  Wait(1);
  EXPECT_LT(radius(), 40);

  // Corner lies far from the canvas centre and Middle on it, yet the radius must jump back to the
  // same opening width.
  canvas->Need<EventThrough>("Corner")->onPointerClick();
  EXPECT_FLOAT_EQ(radius(), opened);
  Wait(1);
  EXPECT_LT(radius(), 40);
}

}  // namespace
}  // namespace tolvane
