#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "tools/playtest/failure.h"

namespace playtest {

// What is left of a script's line, taken from the left. Whatever is missing or malformed throws Failure.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool IsEmpty() const { return rest_.empty(); }
  bool StartsWithNumber() const;

  // Up to the next blank; or a text in quotes, without them; or JSON from "{" to its "}".
  std::string Word(std::string_view what);
  // All the rest, without the quotes if it stands in quotes.
  std::string Text(std::string_view what);
  // All the rest, exactly as written.
  std::string Raw(std::string_view what);
  float Number(std::string_view what);
  int Whole(std::string_view what);
  float Seconds();
  Vec2 Point();
  // The word's position among blank-separated `choices`.
  int Choice(std::string_view choices);

  void ExpectEnd() const;

 private:
  std::string_view rest_;
};

}  // namespace playtest
