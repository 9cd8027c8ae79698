#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrobe {

// The engine's strict number parsing, for callers to whom a bad number is a failure: these throw.
int RequireInt(std::string_view text);
int64_t RequireInt64(std::string_view text);
float RequireFloat(std::string_view text);
double RequireDouble(std::string_view text);

// Lines end at LF, CR or CRLF, and the last needs no end. A byte-order mark is dropped.
std::vector<std::string_view> SplitLines(std::string_view text);

// Throws when the file cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace vantrobe
