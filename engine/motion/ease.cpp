/*
 * Clamps t and shapes it by one formula per ease; most out curves are the in curve run backwards
 * from the end.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

float Square(float x) { return x * x; }

float InBack(float t) {
  constexpr float kPull = 1.70158f;  // dips by a tenth
  // Lowest near t = 0.42, at about -0.1, so OutBack peaks near 1.1 at t = 0.58.
  return t * t * ((kPull + 1) * t - kPull);
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  // Both ends are returned exactly, untouched by rounding in the formulas.
  if (t == 0 || t == 1) return t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Square(t);
    case Ease::OutQuad:
      return 1 - Square(1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
    case Ease::InQuart:
      return Square(Square(t));
    case Ease::OutQuart:
      return 1 - Square(Square(1 - t));
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutBack:
      return 1 - InBack(1 - t);
  }
  return t;
}

}  // namespace engine
