/*
 * Evaluates arithmetic by recursive descent, consuming the text from the front. Sum calls Product
 * and Product calls Operand, so "2+3*4" gives 14, and the loops work from left to right, so
 * "8-3-2" gives 3.
 */
#include "engine/assets/arithmetic.h"

#include <charconv>
#include <cmath>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 32;

// A mistake yields NaN, which every further step passes on.
struct Calculator {
  std::string_view rest;

  // Drops leading blanks even when the symbol does not match; Operand needs that, as from_chars
  // does not skip them.
  bool Take(char symbol) {
    rest = Trim(rest);
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  double Sum(int depth) {
    double value = Product(depth);
    while (true) {
      if (Take('+')) {
        value += Product(depth);
      } else if (Take('-')) {
        value -= Product(depth);
      } else {
        return value;
      }
    }
  }

  double Product(int depth) {
    double value = Operand(depth);
    while (true) {
      if (Take('*')) {
        value *= Operand(depth);
      } else if (Take('/')) {
        value /= Operand(depth);
      } else {
        return value;
      }
    }
  }

  double Operand(int depth) {
    // Only minus signs and brackets deepen the recursion, so this bounds the stack that an
    // expression can use.
    if (depth > kMaxNesting) return NAN;
    if (Take('-')) return -Operand(depth + 1);
    if (Take('(')) {
      const double value = Sum(depth + 1);
      return Take(')') ? value : NAN;
    }
    double value = NAN;
    // On failure from_chars leaves the value at NaN.
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
    return value;
  }
};

}  // namespace

std::optional<double> Evaluate(std::string_view expression) {
  Calculator calculator{expression};
  const double value = calculator.Sum(0);
  // Leftover text, as in "2 3", is a mistake too.
  if (!Trim(calculator.rest).empty() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
