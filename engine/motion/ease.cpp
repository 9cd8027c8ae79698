#include "engine/motion/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

float Square(float x) { return x * x; }

float InBack(float t) {
  constexpr float kPull = 1.70158f;  // dips by a tenth
  return t * t * ((kPull + 1) * t - kPull);
}

float OutElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

// A fall, then three hops that each reach a quarter of the height before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return Square(x);
  if (x < 2) return Square(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Square(x - 2.25f) + 0.9375f;
  return Square(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  if (t == 0 || t == 1) return t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Square(t);
    case Ease::OutQuad: return 1 - Square(1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
    case Ease::InQuart: return Square(Square(t));
    case Ease::OutQuart: return 1 - Square(Square(1 - t));
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace engine
