/*
 * Decides which instants of a template to show and from where, then takes one picture for each
 * pair of the two. MakePlan fills the gaps that the options leave, by the kind of template. A
 * model or effect is orbited, so Frame first runs a stage through the moments to find a distance
 * that fits them, and a fresh stage then takes the pictures. Scenes, canvas templates and pictures
 * with a given eye skip the measuring and are seen from a fixed point.
 */
#include "tools/preview/photographer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "tools/preview/stage.h"

namespace preview {

using namespace engine;

namespace {

constexpr float kModelFieldOfView = 24;
constexpr float kPlayerFieldOfView = 50;
// Frame divides the usable spread by this, which moves the camera back and leaves a border.
constexpr float kMargin = 1.08f;
constexpr float kEffectSeconds = 1.2f;
constexpr float kLayoutSeconds = 1;  // Lets opening clips finish.
constexpr int kStripFrames = 8;
// The player's eye, from the scene's "RolePos".
const Vec3 kEyeOffset(0, 0.3f, 0);
constexpr float kEyePitch = 3;

// Pictures are taken moment by moment, and within a moment view by view.
struct Plan {
  std::vector<Moment> moments;
  std::vector<Vec2> views;
  Vec2 size;
  int columns = 1;
};

std::vector<Moment> MomentsFor(const Stage& stage, const Options& options) {
  const bool isEffect = stage.kind() == Kind::Effect || stage.kind() == Kind::UiEffect;
  const int frames = options.frames.value_or(isEffect || !options.clips.empty() ? kStripFrames : 1);
  std::vector<Moment> moments;
  // "all" counts when it is the sole clip asked for; beside others it is taken as a clip's name.
  // The conditional yields a copy, which the loop keeps alive.
  for (const std::string& clip :
       options.clips == std::vector<std::string>{"all"} ? stage.ClipNames() : options.clips) {
    // Spreads the frames over the clip with both ends included: 8 frames stand at 0, 1/7 up to 1.
    // The max keeps a single frame at 0 in place of 0 / 0.
    for (int i = 0; i < frames; ++i)
      moments.push_back({clip, static_cast<float>(i) / static_cast<float>(std::max(frames - 1, 1))});
  }
  // Also falls through when "all" meets a template without clips, which then gets a row over time.
  if (!moments.empty()) return moments;
  const float seconds = options.seconds.value_or(isEffect                      ? kEffectSeconds
                                                 : stage.kind() == Kind::Model ? 0
                                                                               : kLayoutSeconds);
  // Counts from 1 so that the last frame lands on the full time, and a lone frame shows the end.
  // The times rise, as Stage::GoTo needs. Eight frames of a 1.2 second effect begin at about 0.019
  // and 0.075 and end at 1.2.
  for (int i = 1; i <= frames; ++i) {
    // Most of an effect happens at its start.
    const float share = static_cast<float>(i) / static_cast<float>(frames);
    moments.push_back({"", seconds * (isEffect ? share * share : share)});
  }
  return moments;
}

Plan MakePlan(const Stage& stage, const Options& options, bool isOneOfMany) {
  Plan plan{MomentsFor(stage, options), options.views};
  const bool isStrip = plan.moments.size() > 1;
  // A given eye turns even a model into a screen picture, with the screen's shape and one default
  // view.
  const bool isScreen = stage.IsOnCanvas() || stage.kind() == Kind::Scene || options.eye;
  if (plan.views.empty()) {
    if (stage.kind() == Kind::Scene && !isOneOfMany && !isStrip) {
      plan.views = {{-22, 0}, {0, 0}, {22, 0}};
    } else if (isScreen) {
      plan.views = {{0, 0}};
    } else if (isStrip || isOneOfMany) {
      plan.views = {{50, 12}};
    } else {
      plan.views = {{0, 5}, {40, 15}, {90, 0}, {215, 20}};
    }
  }
  const Vec2 whole = isScreen ? Vec2(kScreenWidth, kScreenHeight) / 2.0f : Vec2(480);
  // A picture of a model is 480 square by default, 240 in a strip and 320 on a contact sheet. The
  // strip is tested first, so it wins where both hold.
  plan.size = options.size.value_or(isStrip ? whole / 2.0f : isOneOfMany ? whole * 2.0f / 3.0f : whole);
  plan.columns = isStrip ? options.frames.value_or(kStripFrames) : static_cast<int>(plan.views.size());
  return plan;
}

// The half turn makes the camera look back along -z at yaw 0, which shows the front of the model.
Quat Orbit(Vec2 view) { return FromEuler({view.y, 180 + view.x, 0}); }

// Where the camera turns about and how far off it stays, so that every view of every moment fits.
struct Framing {
  Vec3 centre;
  float distance = 1;
};

// Goes through the moments in order and leaves the stage at the last one, with the camera as
// DrawnPoints set it. The caller must not photograph with that stage.
Framing Frame(Stage& stage, const Plan& plan, float fieldOfView) {
  std::vector<Vec3> points;
  Bounds bounds;
  for (const Moment& moment : plan.moments) {
    stage.GoTo(moment);
    for (const Vec3& point : stage.DrawnPoints()) bounds.Add(points.emplace_back(point));
  }
  // With nothing drawn the distance stays 1, which keeps the near plane in AimAt above 0.
  if (points.empty()) return {};
  // Half the width and height in sight at distance 1, less the margin. A square picture at 24
  // degrees gives tan(12) / 1.08, about 0.197.
  const Vec2 spread = Vec2(plan.size.x / plan.size.y, 1) * std::tan(glm::radians(fieldOfView) / 2) / kMargin;
  Framing framing{bounds.Centre(), 0};
  for (Vec2 view : plan.views) {
    // The conjugate undoes the rotation, so points come out along the camera's own axes, with z
    // pointing away from it.
    const Quat toView = glm::conjugate(Orbit(view));
    for (const Vec3& point : points) {
      const Vec3 seen = toView * (point - framing.centre);
      // A point lies distance + seen.z from the camera and fits while its offset is at most spread
      // times that. With a spread of 0.2, a point 1 to the side and 1 nearer than the centre asks
      // for 5 + 1 = 6. The largest demand wins, so the whole series shares one scale.
      framing.distance = std::max(
          {framing.distance, std::abs(seen.x) / spread.x - seen.z, std::abs(seen.y) / spread.y - seen.z});
    }
  }
  const Vec3 size = bounds.Size();
  fmt::print("  measures {:.2f} x {:.2f} x {:.2f}, from y {:.2f}\n", size.x, size.y, size.z, bounds.min.y);
  return framing;
}

void AimFromEye(Stage& stage, const Options& options, Vec2 view) {
  const NodeRef player = stage.subject().Find("SceneConfigs/RolePos");
  Node& node = stage.camera().node();
  // A given eye replaces the player's position but not the heading: the view still adds to it. If
  // RolePos faces 90, a yaw of -22 looks towards 68, and a pitch of 0 becomes 3.
  node.SetPosition(options.eye.value_or(player ? player->Position() + kEyeOffset : Vec3(0)));
  node.SetEuler(Vec3(view.y, view.x, 0) + (player ? Vec3(kEyePitch, player->Euler().y, 0) : Vec3(0)));
}

void AimAt(Stage& stage, const Framing& framing, Vec2 view) {
  Camera& camera = stage.camera();
  camera.node().SetRotation(Orbit(view));
  // Forward() reads the rotation set just above, so the two calls cannot be swapped.
  camera.node().SetPosition(framing.centre - camera.node().Forward() * framing.distance);
  // The near plane follows the distance, while the far plane is raised if needed but not lowered.
  camera.nearPlane = framing.distance / 20;
  camera.farPlane = std::max(camera.farPlane, framing.distance * 4);
}

}  // namespace

Series Photograph(const std::string& path, const Options& options, bool isOneOfMany, Display& display) {
  fmt::print("{}\n", path);
  std::optional<Stage> stage(std::in_place, path, options);
  const Plan plan = MakePlan(*stage, options, isOneOfMany);
  const bool orbits = !options.eye && !stage->IsOnCanvas() && stage->kind() != Kind::Scene;
  const float fieldOfView = options.fieldOfView.value_or(orbits ? kModelFieldOfView : kPlayerFieldOfView);
  const Framing framing = orbits ? Frame(*stage, plan, fieldOfView) : Framing{};
  // Framing has used up the time.
  if (orbits) stage.emplace(path, options);
  // Comes after Frame, which measured with the full angle. A zoom of 2 thus narrows 24 degrees to
  // 12 without moving the camera.
  stage->camera().fieldOfView = fieldOfView / options.zoom;

  Series series{.columns = plan.columns};
  DrawStats most;
  for (const Moment& moment : plan.moments) {
    for (Vec2 view : plan.views) {
      orbits ? AimAt(*stage, framing, view) : AimFromEye(*stage, options, view);
      // For the second view of a moment the time is already reached, so no step runs between the
      // views.
      stage->GoTo(moment);
      series.pictures.push_back(display.Capture(ToInt(plan.size.x), ToInt(plan.size.y)));
      // The two maxima are kept apart and may come from different pictures.
      most = {std::max(most.drawCalls, display.Stats().drawCalls),
              std::max(most.triangles, display.Stats().triangles)};
    }
    if (!moment.clip.empty() && moment.time == 0) fmt::print("  row: {}\n", moment.clip);
  }
  fmt::print("  {} triangles in {} draw calls\n", most.triangles, most.drawCalls);
  return series;
}

}  // namespace preview
