/*
 * Damages a text in one to three random steps, each working on what the step before it left.
 * Mutate draws a step from a weighted table of functions with one signature, and those that aim at
 * numbers, words or lines find their target through AnyRun. All choices come from the caller's
 * random stream, so the same text and stream state give the same result, and an added or reordered
 * draw changes what follows it.
 */
#include "tools/stress/mutator.h"

#include <cctype>
#include <vector>

namespace stress {
namespace {

using engine::RandomStream;
using namespace std::string_view_literals;

constexpr int kMostSlips = 3;
constexpr int kLongestSpan = 40;
constexpr int kDeepNesting = 5000;

constexpr std::string_view kOddNumbers[] = {
    "0",    "0",     "-1",  "1",   "2",          "7",           "99",         "1000",
    "-999", "65536", "0.5", "1e9", "2147483647", "-2147483648", "4294967296", "9223372036854775807",
    "1e38", "1e-40", "nan", "inf", "",           "0.000001"};
// The NUL piece needs its sv suffix: built from a plain literal, the view would stop at the NUL
// and be empty.
constexpr std::string_view kOddPieces[] = {"\t",   "\n",   "\r",   " ",    "\"",       "\\",     "<",   ">",
                                           "/",    "..",   "$",    "*",    "=",        ":",      ",",   "#",
                                           "{",    "}",    "[",    "]",    "(",        ")",      "{0}", "{9}",
                                           "null", "&#0;", "\0"sv, "\xff", "\xe4\xb8", "\\ud800"};
constexpr std::string_view kOpenings[] = {"[", "{\"a\":", "(", "-", "<Node>"};

struct Span {
  std::size_t start = 0, length = 0;
};

// The sign is no part of a number, so "-5" given "-1" becomes "--1".
bool IsOfNumber(unsigned char c) { return std::isdigit(c) || c == '.'; }
bool IsOfWord(unsigned char c) { return std::isalpha(c) || c == '_' || c == '/'; }
bool IsOfLine(unsigned char c) { return c != '\n'; }

std::size_t AnyPlace(const std::string& text, RandomStream& random) {
  return random.Range(0, static_cast<int>(text.size()));
}

// The first whole run of such characters that reaches a random place or lies after it; empty if none does.
Span AnyRun(const std::string& text, RandomStream& random, bool (*belongs)(unsigned char)) {
  // In "hp 120 x", place 4 lies inside the number: start walks back to 3, end goes on to 6, and
  // the run is {3, 3}. With no run ahead, the result is an empty span at the end of the text.
  std::size_t end = AnyPlace(text, random);
  while (end < text.size() && !belongs(text[end])) ++end;
  std::size_t start = end;
  while (start > 0 && belongs(text[start - 1])) --start;
  while (end < text.size() && belongs(text[end])) ++end;
  return {start, end - start};
}

void ChangeNumber(std::string& text, RandomStream& random) {
  const Span number = AnyRun(text, random, IsOfNumber);
  text.replace(number.start, number.length, Pick(kOddNumbers, random));
}

template <bool (*kBelongs)(unsigned char)>
void TakeAnother(std::string& text, RandomStream& random) {
  const Span from = AnyRun(text, random, kBelongs), to = AnyRun(text, random, kBelongs);
  // substr copies the source before replace moves anything, so the two runs may overlap. An empty
  // source deletes the target.
  text.replace(to.start, to.length, text.substr(from.start, from.length));
}

void DropLine(std::string& text, RandomStream& random) {
  const Span line = AnyRun(text, random, IsOfLine);
  // One more than the line's length takes its newline too; erase stops at the end if the last line
  // has none.
  text.erase(line.start, line.length + 1);
}

void DropSpan(std::string& text, RandomStream& random) {
  const std::size_t start = AnyPlace(text, random);
  text.erase(start, random.Range(1, kLongestSpan));
}

void Insert(std::string& text, RandomStream& random) {
  const std::size_t place = AnyPlace(text, random);
  text.insert(place, Pick(kOddPieces, random));
}

void Nest(std::string& text, RandomStream& random) {
  const std::string_view opening = Pick(kOpenings, random);
  std::string nest;
  for (int depth = 0; depth < kDeepNesting; ++depth) nest += opening;
  // Nothing closes these openings. Without a number ahead they go at the end.
  text.insert(AnyRun(text, random, IsOfNumber).start, nest);
}

void FlipBit(std::string& text, RandomStream& random) {
  const int bit = 1 << random.Range(0, 8);
  if (!text.empty()) text[AnyPlace(text, random)] ^= static_cast<char>(bit);
}

void CutShort(std::string& text, RandomStream& random) { text.resize(AnyPlace(text, random)); }

struct Slip {
  void (*make)(std::string&, RandomStream&);
  int percent;
};
// The shares must add up to 100, or the walk in Mutate could run past the last entry.
constexpr Slip kSlips[] = {{ChangeNumber, 42},
                           {TakeAnother<IsOfNumber>, 10},
                           {TakeAnother<IsOfWord>, 14},
                           {TakeAnother<IsOfLine>, 5},
                           {DropLine, 8},
                           {DropSpan, 6},
                           {Insert, 7},
                           {FlipBit, 4},
                           {CutShort, 3},
                           {Nest, 1}};

}  // namespace

std::string Mutate(std::string text, RandomStream& random) {
  for (int left = random.Range(1, kMostSlips + 1); left > 0; --left) {
    const Slip* slip = kSlips;
    // A draw of 60 loses 42, then 10, and the 8 left is below 14, so a word is replaced.
    for (int draw = random.Range(0, 100); draw >= slip->percent; ++slip) draw -= slip->percent;
    slip->make(text, random);
  }
  return text;
}

}  // namespace stress
