#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/meshing/expression.h"
#include "engine/render/meshing/statement.h"

namespace engine::meshing {

// The values of one copy of a statement. It notes what has been asked for, so that the rest can be
// reported as slips. Mistakes are thrown as std::invalid_argument.
class Arguments {
 public:
  Arguments(const Statement& statement, const Variables& variables, std::uint32_t seed);

  std::optional<std::string_view> Text(std::string_view option);
  std::optional<Value> Get(std::string_view option);
  float Number(std::string_view option, float fallback);
  int Count(std::string_view option, int fallback, int least, int most);
  // One number fills every axis.
  Vec2 Pair(std::string_view option, Vec2 fallback);
  Vec3 Triple(std::string_view option, Vec3 fallback);
  bool Flag(std::string_view word);
  // An option that may also be a bare word, which stands for 1.
  float Share(std::string_view option, float fallback) { return Flag(option) ? 1 : Number(option, fallback); }

  // The first word, as written.
  std::string_view Name();
  // The words that remain once the flags are taken: the colours at both ends of the gradient (none if no
  // colour is given), and the others, each of which must hold `size` numbers or one. A point that repeats the
  // one before is dropped.
  std::vector<Vec4> Colors();
  std::vector<Vec3> Points(int size);
  // The options that remain.
  Variables Rest();
  void RejectRest() const;

  Dice dice;

 private:
  Value Sized(std::string_view what, const Value& value, int size) const;

  const Statement& statement_;
  const Variables& variables_;
  std::vector<bool> word_taken_, option_taken_;
};

}  // namespace engine::meshing
