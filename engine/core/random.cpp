/*
 * Draws 32-bit numbers from a 64-bit state and maps them to integers, floats and directions. Each
 * draw moves the state on, so the order of calls decides which numbers a caller gets.
 */
#include "engine/core/random.h"

#include <bit>
#include <cmath>

namespace engine {

RandomStream::RandomStream(std::uint64_t seed) {
  Next();
  state_ += seed;
  Next();
}

std::uint32_t RandomStream::Next() {
  constexpr std::uint64_t kMultiplier = 6364136223846793005u, kIncrement = 1442695040888963407u;
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomStream::Range(int low, int high) {
  // An empty range uses up no draw.
  if (high <= low) return low;
  // Taken in 64 bits, since the width can exceed an int. For 0 to 6, a draw of 2^31 gives (2^31 *
  // 6) >> 32 = 3.
  const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>((Next() * width) >> 32));
}

float RandomStream::Range(float low, float high) {
  constexpr float kLargestDraw = (1 << 24) - 1;  // 24 bits are all that a float holds
  return Lerp(low, high, static_cast<float>(Next() >> 8) / kLargestDraw);
}

Vec3 RandomStream::Direction() {
  // A sphere's area is spread evenly along any axis.
  const float y = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomStream& Random::Stream() {
  static RandomStream stream;
  return stream;
}

}  // namespace engine
