/*
 * Keeps the last two pictures of the battle as it looks on the screen, and hands out the older
 * one. Watch has to run once before each frame to move the pictures along, while Look limits how
 * often one is taken. TakePicture fills them from FindMonsters, keeping the monsters of which
 * SeenAt finds at least one part in view.
 */
#include "tools/playtest/bot/window_eye.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/area.h"
#include "game/core/flow/game.h"
#include "game/player/role.h"
#include "tools/playtest/bot/targets.h"

namespace playtest {
namespace {

// A point that lies this close behind a wall's face still shows over it.
constexpr float kShowingThrough = 0.2f;

Picture TakePicture() {
  Picture picture{.shownAt = Time::RealNow(), .crosshair = Game::instance().role().aimScreenPos()};
  const Camera& camera = *Game::instance().mainCamera();
  for (const Target& target : FindMonsters()) {
    if (std::ranges::none_of(target.parts, [](const Vec3& part) { return SeenAt(part).has_value(); }))
      continue;
    // Someone who sees a part of it knows where the rest is, also beyond the edge of the screen.
    const Vec3 aim = target.weakSpot.value_or(target.body);
    picture.monsters.push_back({.aim = Vec2(camera.WorldToScreen(aim)),
                                .body = Vec2(camera.WorldToScreen(target.body)),
                                .aimInWorld = aim});
  }
  return picture;
}

}  // namespace

// Points into this picture's own list, so the Picture must be kept for as long as the result is
// used.
const SeenMonster* Picture::Nearest() const {
  if (monsters.empty()) return nullptr;
  return &*std::ranges::min_element(
      monsters, {}, [this](const SeenMonster& monster) { return glm::distance(monster.aim, crosshair); });
}

WindowEye::WindowEye(const Eye& eye, RandomStream& random) : eye_(eye), random_(random) {}

// After the first call shown_ is still the empty default; the picture taken in that call moves
// there with the second.
void WindowEye::Watch() { shown_ = std::exchange(made_, TakePicture()); }

std::optional<Picture> WindowEye::Look() {
  const float now = Time::RealNow();
  if (now < next_look_at_) return std::nullopt;
  // Counted from now and not from when the look was due, so late looks don't pile up: at 8 a
  // second and frames of 0.05 s, one comes every third frame.
  next_look_at_ = now + 1 / eye_.looksPerSecond;
  return shown_;
}

std::optional<Vec2> SeenAt(const Vec3& point) {
  static const LayerMask kScenery = LayerMask::Named({"Scenes", "Ground"});
  const Camera& camera = *Game::instance().mainCamera();
  const Vec3 seen = camera.WorldToScreen(point);
  if (seen.z <= 0 || !kScreenArea.Contains(Vec2(seen))) return std::nullopt;
  const Ray ray = camera.RayThrough(Vec2(seen));
  const float distance = glm::distance(ray.origin, point) - kShowingThrough;
  // Only scenery stops the ray, so monsters don't hide one another. A point 10 away is tested up
  // to 9.8, and a wall at 9.9 doesn't hide it.
  if (distance > 0 && Physics::CastRay(ray, distance, kScenery)) return std::nullopt;
  return Vec2(seen);
}

}  // namespace playtest
