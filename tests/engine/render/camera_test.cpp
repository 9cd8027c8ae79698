/*
 * Checks that a camera's ray, its projection both ways and its view matrix name the same pixel,
 * for a perspective and an orthographic lens. It also checks how window points land on the 1080 by
 * 1920 virtual screen.
 */
#include "engine/render/camera.h"

#include "engine/render/display.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, RaysProjectionAndThePictureAgree) {
  for (const std::string lens : {R"(fieldOfView="50")", R"(isOrthographic="true" orthographicSize="8")"}) {
    const NodeRef node =
        Spawn(R"(<Node pos="1 2 17" rot="10 170 5" scale="3"><Camera )" + lens + "/></Node>");
    const Camera& camera = *node->Get<Camera>();
    // Left of the centre (540, 960) and above it, so the point must lie against Right and along
    // Up.
    const Vec2 pixel(200, 1500);
    const Vec3 point = camera.RayThrough(pixel).At(20);

    const Vec3 projected = camera.WorldToScreen(point);
    EXPECT_LT(glm::distance(Vec2(projected), pixel), 0.05f);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(projected), point), 1e-3f);
    const Vec4 clip = camera.GetView().worldToClip * Vec4(point, 1);
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * Vec2(540, 960), pixel), 0.05f);
    EXPECT_LT(glm::dot(point - node->Position(), node->Right()), 0);
    EXPECT_GT(glm::dot(point - node->Position(), node->Up()), 0);
    EXPECT_LT(camera.WorldToScreen(node->Position() - node->Forward()).z, 0);
  }
}

TEST(LetterboxTest, WindowPointsMapOntoTheVirtualScreen) {
  EXPECT_EQ(Letterbox({540, 960}).ToScreen({0, 960}), Vec2(0, 0));
  EXPECT_EQ(Letterbox({1540, 960}).ToScreen({500, 0}), Vec2(0, 1920));
  // The window is 200 taller than 9:16, which leaves bars of 100. Window y runs down and screen y
  // runs up: (1060 - 580) * 2 = 960.
  EXPECT_EQ(Letterbox({540, 1160}).ToScreen({540, 580}), Vec2(1080, 960));
}

}  // namespace
}  // namespace engine
