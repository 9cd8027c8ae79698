#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"

namespace engine::meshing {

// One to four numbers, or a colour (red, green, blue and alpha in 0..1).
struct Value {
  Vec4 numbers{0};
  int count = 1;
  bool isColor = false;
};

// The names that a statement can use. Later entries hide earlier ones.
using Variables = std::vector<std::pair<std::string, Value>>;

// A mesh's own random numbers: it comes out the same on every machine, and loading it leaves the game's
// random source alone.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  float Between(float low, float high);

 private:
  uint32_t state_;
};

// Works out text such as "0,h/2,rand(1,2)" or "mix(skin,#fff,.3)". Throws std::invalid_argument.
Value Evaluate(std::string_view text, const Variables& variables, Dice& dice);

}  // namespace engine::meshing
