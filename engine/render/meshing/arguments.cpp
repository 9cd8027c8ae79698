/*
 * Looks up a statement's words and options, evaluates them and marks each one it hands out. The
 * typed readers go through Get, which goes through Text, so asking for an option is what marks it.
 * Words are claimed in turn: first the name and flags, then the colours, then the points, which
 * take all that is left. RejectRest comes last and reports whatever nobody asked for.
 */
#include "engine/render/meshing/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"

namespace engine::meshing {
namespace {

// Colors and Points pass over these words, so a flag that a statement does not use is left for
// RejectRest to name.
bool IsFlag(std::string_view word) {
  static const std::vector<std::string_view> kFlags = Words("base half blunt flat smooth glow gloss");
  return std::find(kFlags.begin(), kFlags.end(), word) != kFlags.end();
}

}  // namespace

// The statement and the variables are held by reference and must outlive this object.
Arguments::Arguments(const Statement& statement, const Variables& variables, std::uint32_t seed)
    : dice(seed),
      statement_(statement),
      variables_(variables),
      word_taken_(statement.words.size()),
      option_taken_(statement.options.size()) {}

// The first option of that name wins; a second one stays unmarked and ends up in RejectRest. The
// view points into the statement.
std::optional<std::string_view> Arguments::Text(std::string_view option) {
  for (std::size_t i = 0; i < statement_.options.size(); ++i) {
    if (statement_.options[i].first != option) continue;
    option_taken_[i] = true;
    return statement_.options[i].second;
  }
  return {};
}

std::optional<Value> Arguments::Get(std::string_view option) {
  const auto text = Text(option);
  // Each call evaluates the text anew with the shared dice, so the order and number of calls can
  // change random values.
  return text ? std::optional(Evaluate(*text, variables_, dice)) : std::nullopt;
}

Value Arguments::Sized(std::string_view what, const Value& value, int size) const {
  // A single number passes for any size; two numbers where three are wanted do not.
  if (value.count == size || value.count == 1) return value;
  throw std::invalid_argument(fmt::format("'{}' should be {} number(s), not {}", what, size, value.count));
}

float Arguments::Number(std::string_view option, float fallback) {
  const auto value = Get(option);
  return value ? Sized(option, *value, 1).numbers.x : fallback;
}

int Arguments::Count(std::string_view option, int fallback, int least, int most) {
  // Rounding comes before the range check, so 2.6 counts as 3. The fallback has to lie in the
  // range as well.
  const int count = RoundToInt(Number(option, static_cast<float>(fallback)));
  if (count >= least && count <= most) return count;
  throw std::invalid_argument(fmt::format("'{}' should be from {} to {}", option, least, most));
}

Vec2 Arguments::Pair(std::string_view option, Vec2 fallback) {
  const auto value = Get(option);
  return value ? Vec2(Sized(option, *value, 2).numbers) : fallback;
}

Vec3 Arguments::Triple(std::string_view option, Vec3 fallback) {
  const auto value = Get(option);
  return value ? Vec3(Sized(option, *value, 3).numbers) : fallback;
}

bool Arguments::Flag(std::string_view word) {
  const auto found = std::find(statement_.words.begin(), statement_.words.end(), word);
  if (found == statement_.words.end()) return false;
  word_taken_[found - statement_.words.begin()] = true;
  return true;
}

std::string_view Arguments::Name() {
  if (statement_.words.empty()) throw std::invalid_argument("a name is missing");
  // Once marked, the name is no longer a candidate for Colors or Points.
  word_taken_[0] = true;
  return statement_.words[0];
}

std::vector<Vec4> Arguments::Colors() {
  // Reads `a..b` as two colours and a lone `a` as the same colour at both ends. If either end is
  // no colour, the result is empty.
  const auto read = [&](std::string_view text) {
    const std::size_t dots = text.find("..");
    const Value first = Evaluate(text.substr(0, dots), variables_, dice);
    const Value last =
        dots == std::string_view::npos ? first : Evaluate(text.substr(dots + 2), variables_, dice);
    return first.isColor && last.isColor ? std::vector{first.numbers, last.numbers} : std::vector<Vec4>{};
  };
  if (const auto text = Text("color")) {
    if (auto colors = read(*text); !colors.empty()) return colors;
    throw std::invalid_argument("'color' is not a colour");
  }
  // Only the first word that proves to be a colour is taken. The others stay for Points, which
  // must therefore be called later.
  for (std::size_t i = 0; i < statement_.words.size(); ++i) {
    if (word_taken_[i] || IsFlag(statement_.words[i])) continue;
    if (auto colors = read(statement_.words[i]); !colors.empty()) {
      word_taken_[i] = true;
      return colors;
    }
  }
  return {};
}

std::vector<Vec3> Arguments::Points(int size) {
  std::vector<Vec3> points;
  for (std::size_t i = 0; i < statement_.words.size(); ++i) {
    const std::string& word = statement_.words[i];
    if (word_taken_[i] || IsFlag(word)) continue;
    word_taken_[i] = true;
    const Vec3 point(Sized(word, Evaluate(word, variables_, dice), size).numbers);
    // A dropped point has still been marked as taken. Only neighbours are compared: A A B A
    // becomes A B A.
    if (points.empty() || points.back() != point) points.push_back(point);
  }
  return points;
}

Variables Arguments::Rest() {
  Variables rest;
  for (std::size_t i = 0; i < statement_.options.size(); ++i) {
    const std::string& name = statement_.options[i].first;
    // Get marks the option, so a later RejectRest does not complain about it.
    if (!option_taken_[i]) rest.emplace_back(name, *Get(name));
  }
  return rest;
}

void Arguments::RejectRest() const {
  const auto reject = [&](const std::string& what) {
    throw std::invalid_argument(fmt::format("{} takes no '{}'", statement_.keyword, what));
  };
  for (std::size_t i = 0; i < word_taken_.size(); ++i) {
    if (!word_taken_[i]) reject(statement_.words[i]);
  }
  for (std::size_t i = 0; i < option_taken_.size(); ++i) {
    if (!option_taken_[i]) reject(statement_.options[i].first);
  }
}

}  // namespace engine::meshing
