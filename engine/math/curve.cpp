/*
 * Samples a spline once, in the constructor, into straight pieces with the running length at each
 * joint. PointAt and NearestProgress work on those samples alone, so equal steps of progress cover
 * equal lengths. There is at least one sample, and distances strictly rise.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr int kPiecesPerSpan = 24;

// From b to c.
Vec3 CatmullRom(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t) {
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Curve::Curve(const std::vector<Vec3>& points) : samples_{{points.empty() ? Vec3() : points.front(), 0}} {
  const int last = static_cast<int>(points.size()) - 1;
  for (int span = 0; span < last; ++span) {
    // The first and last points stand in for the neighbours that the end spans lack.
    const Vec3& before = points[std::max(span - 1, 0)];
    const Vec3& after = points[std::min(span + 2, last)];
    for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerSpan;
      const Vec3 position = CatmullRom(before, points[span], points[span + 1], after, t);
      const Sample previous = samples_.back();
      const float distance = previous.distance + glm::distance(previous.position, position);
      // A sample that adds no length is dropped, or PointAt could divide by zero between two equal
      // distances.
      if (distance > previous.distance) samples_.push_back({position, distance});
    }
  }
}

Vec3 Curve::PointAt(float progress) const {
  const float distance = Clamp01(progress) * Length();
  // The first sample lies at distance 0 and is never the one found, so to[-1] exists. Between
  // samples at 2 and 4, a distance of 2.5 blends by 0.25.
  const auto to = std::partition_point(samples_.begin(), samples_.end(), [distance](const Sample& sample) {
    return sample.distance <= distance;
  });
  if (to == samples_.end()) return samples_.back().position;
  const Sample& from = to[-1];
  return Lerp(from.position, to->position, (distance - from.distance) / (to->distance - from.distance));
}

float Curve::NearestProgress(const Vec3& point) const {
  float nearest = 0, smallestGap = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    const Sample &from = samples_[i - 1], &to = samples_[i];
    const Vec3 piece = to.position - from.position;
    const float t = Clamp01(glm::dot(point - from.position, piece) / glm::dot(piece, piece));
    const float gap = glm::distance(point, from.position + piece * t);
    if (gap < smallestGap) {
      smallestGap = gap;
      nearest = Lerp(from.distance, to.distance, t);
    }
  }
  // With a single sample this is 0 / 0, and Clamp01 turns the NaN into 0.
  return Clamp01(nearest / Length());
}

}  // namespace engine
