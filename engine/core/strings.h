#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" gives three, "" gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs between blanks, tabs and line ends.
std::vector<std::string_view> Words(std::string_view text);

// Strict and locale-free: the whole text but for outer blanks must be the number, and it must fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
