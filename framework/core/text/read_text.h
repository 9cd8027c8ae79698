#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrobe {

// A text that does not read as its reader needs. what() is the reader's own words, "\"twenty\" is not a
// whole number"; plain() says it of the cell as its author would read it, to follow the cell's name:
// "must be a whole number, not \"twenty\"".
class Unreadable : public std::invalid_argument {
 public:
  Unreadable(const std::string& what, std::string plain)
      : std::invalid_argument(what), plain_(std::move(plain)) {}
  // "\"twenty\" is not a whole number", "must be a whole number, not \"twenty\"".
  static Unreadable NotA(std::string_view text, std::string_view needed);
  const std::string& plain() const { return plain_; }

 private:
  std::string plain_;
};

// The engine's strict number parsing, for callers to whom a bad number is a failure: these throw Unreadable.
int RequireInt(std::string_view text);
int64_t RequireInt64(std::string_view text);
float RequireFloat(std::string_view text);
double RequireDouble(std::string_view text);

// Lines end at LF, CR or CRLF, and the last needs no end. A byte-order mark is dropped.
std::vector<std::string_view> SplitLines(std::string_view text);

// Throws when the file cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace vantrobe
