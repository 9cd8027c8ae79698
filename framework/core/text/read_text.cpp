/*
 * Reads numbers strictly, cuts text into lines and loads files. The Require functions hand the
 * engine parser's result to one helper, which returns the number or throws an Unreadable that
 * quotes the text.
 */
#include "framework/core/text/read_text.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/strings.h"

namespace vantrobe {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <class Number>
Number Require(std::optional<Number> number, std::string_view text, std::string_view expected) {
  if (!number) throw Unreadable::NotA(text, expected);
  return *number;
}

}  // namespace

Unreadable Unreadable::NotA(std::string_view text, std::string_view needed) {
  // Both wordings are built from the same quote and the same need, so `needed` must read well
  // after "is not" and after "must be".
  const std::string quoted = '"' + std::string(text) + '"';
  return Unreadable(quoted + " is not " + std::string(needed),
                    "must be " + std::string(needed) + ", not " + quoted);
}

int RequireInt(std::string_view text) {
  // A whole number too large for the field is not the same slip as a word.
  return Require(
      engine::ParseInt(text), text,
      engine::ParseInt64(text) ? "a whole number from -2147483648 to 2147483647" : "a whole number");
}
int64_t RequireInt64(std::string_view text) {
  return Require(engine::ParseInt64(text), text, "a whole number");
}
float RequireFloat(std::string_view text) { return Require(engine::ParseFloat(text), text, "a number"); }
double RequireDouble(std::string_view text) { return Require(engine::ParseDouble(text), text, "a number"); }

// The lines are views into `text`, which must outlive them. Blank lines are kept, but an end of
// line at the very end adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of("\r\n")));
    text.remove_prefix(lines.back().size());
    // CR goes first and then LF, so CRLF counts as one end.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::string ReadWholeFile(const std::string& path) {
  // Binary mode keeps the bytes as they are, line ends included.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace vantrobe
