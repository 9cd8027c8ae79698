#include "game/player/talents/uv_chain_lightning.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/define_component.h"

namespace tolvane {
namespace {

// A `detail` of 0 would otherwise subdivide for ever.
constexpr float kFinestShare = 1.0f / 256;

// Drawn anew every frame, so it must not use up the numbers of the game's rules.
float Jitter() {
  static RandomStream stream;
  return stream.Range(-0.5f, 0.5f);
}

}  // namespace

DEFINE_COMPONENT(UVChainLightning, Component, detail, displacement, start, target);

void UVChainLightning::Show(const Vec3& from, const Vec3& to) {
  start_pos_ = from;
  end_pos_ = to;
}

void UVChainLightning::OnAfterFrame() {
  if (Time::Scale() == 0) return;
  if (start) start_pos_ = start->Position();
  if (target) end_pos_ = target->Position();

  std::vector<Vec3>& points = node().Need<LineRenderer>()->points;
  points.clear();
  Subdivide(start_pos_, end_pos_, displacement, points);
  points.push_back(end_pos_);
}

void UVChainLightning::Subdivide(const Vec3& a, const Vec3& b, float stray, std::vector<Vec3>& points) const {
  if (stray < detail || stray <= displacement * kFinestShare) return points.push_back(a);
  const Vec3 middle = (a + b) / 2.0f + Vec3{Jitter(), Jitter(), Jitter()} * stray;
  Subdivide(a, middle, stray / 2, points);
  Subdivide(middle, b, stray / 2, points);
}

}  // namespace tolvane
