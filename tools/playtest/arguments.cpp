/*
 * Splits a script line into typed arguments from left to right. The typed readers take a Word and
 * convert it, while Raw and Text consume the whole remainder at once. Between calls rest_ has no
 * blanks at its ends, so an empty rest_ means that the line is used up, and the first character
 * decides how the next word is delimited.
 */
#include "tools/playtest/arguments.h"

#include "engine/assets/text_value.h"
#include "engine/core/strings.h"

namespace playtest {
namespace {

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Expects text to start with '{', which lifts depth to 1 before the first test for 0. Braces
// inside strings do not count: for {"a":"}"} 3 the result is 9, the length up to the last brace.
std::size_t JsonLength(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      ++i;
    } else if (text[i] == '"') {
      inString = !inString;
    } else if (!inString) {
      depth += (text[i] == '{') - (text[i] == '}');
      if (depth == 0) return i + 1;
    }
  }
  throw Failure("a '{' is not closed");
}

// The text must not be empty, as its first character is read unchecked; callers test IsEmpty
// first.
std::size_t WordLength(std::string_view text) {
  if (text[0] == '{') return JsonLength(text);
  if (!IsQuote(text[0])) return std::min(text.find_first_of(" \t"), text.size());
  const std::size_t close = text.find(text[0], 1);
  if (close == text.npos) throw Failure("a quote is not closed");
  return close + 1;
}

std::string Unquoted(std::string_view text) {
  // The size test keeps a lone quote from serving as both its opening and its closing one.
  const bool isQuoted = text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
  return std::string(isQuoted ? text.substr(1, text.size() - 2) : text);
}

}  // namespace

// Only a view is kept, so the characters of the line must outlive this object.
Arguments::Arguments(std::string_view text) : rest_(Trim(text)) {}

bool Arguments::StartsWithNumber() const {
  return !IsEmpty() && ParseFloat(rest_.substr(0, WordLength(rest_))).has_value();
}

std::string Arguments::Word(std::string_view what) {
  if (IsEmpty()) throw Failure(fmt::format("{} is missing", what));
  const std::string_view word = rest_.substr(0, WordLength(rest_));
  rest_ = Trim(rest_.substr(word.size()));
  return Unquoted(word);
}

std::string Arguments::Text(std::string_view what) { return Unquoted(Raw(what)); }

std::string Arguments::Raw(std::string_view what) {
  if (IsEmpty()) throw Failure(fmt::format("{} is missing", what));
  return std::string(std::exchange(rest_, {}));
}

float Arguments::Number(std::string_view what) {
  const std::string word = Word(what);
  const auto number = ParseFloat(word);
  // ParseFloat alone is not enough: an infinity or a NaN is refused too, so the range test in
  // Seconds can rely on ordinary comparisons.
  if (!number || !std::isfinite(*number)) throw Failure(fmt::format("'{}' is not {}", word, what));
  return *number;
}

int Arguments::Whole(std::string_view what) {
  const std::string word = Word(what);
  const auto number = ParseInt(word);
  if (!number) throw Failure(fmt::format("'{}' is not {}", word, what));
  return *number;
}

float Arguments::Seconds() {
  constexpr float kLongest = 1e7f;
  const float seconds = Number("a number of seconds");
  if (seconds < 0 || seconds > kLongest) throw Failure(fmt::format("{} seconds cannot pass", seconds));
  return seconds;
}

Vec2 Arguments::Point() {
  const float x = Number("an x");
  return {x, Number("a y")};
}

int Arguments::Choice(std::string_view choices) {
  return ParseChoice(Word(fmt::format("one of '{}'", choices)), choices);
}

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) throw Failure(fmt::format("'{}' is too much", rest_));
}

}  // namespace playtest
