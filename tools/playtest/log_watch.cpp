/*
 * Puts itself in place of the log's sink, keeps a copy of each line and gives the old sink back at
 * the end. Count and FindNext search the kept lines, and FindNext also remembers where it stopped.
 * Errors go into a second list as well, which CheckErrors empties and holds against the allowed
 * texts.
 */
#include "tools/playtest/log_watch.h"

#include <algorithm>

namespace playtest {
namespace {

// Error lines that the game writes by design in ordinary play, each with its reason.
const std::vector<std::string> kErrorsByDesign = {};

auto Holding(std::string_view text) {
  // Keeps a view and not a copy, so the text must outlive the returned function.
  return [text](const std::string& line) { return line.find(text) != line.npos; };
}

}  // namespace

LogWatch::LogWatch() : allowed_(kErrorsByDesign) {
  outer_sink_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    if (!isQuiet) Log::Print(level, text);
    lines_.emplace_back(text);
    if (level == LogLevel::Error) unchecked_errors_.emplace_back(text);
  });
}

LogWatch::~LogWatch() { Log::SetSink(outer_sink_); }

void LogWatch::CheckErrors() {
  // The list is emptied before the check, so an error that throws is not reported again by the
  // next one.
  for (const std::string& error : std::exchange(unchecked_errors_, {})) {
    const auto covers = [&](const std::string& allowed) { return Holding(allowed)(error); };
    if (std::ranges::none_of(allowed_, covers)) throw Failure("the game logged an error: " + error);
  }
}

int LogWatch::Count(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(lines_, Holding(text)));
}

void LogWatch::Forget() {
  lines_.clear();
  // Has to go back together with the lines, or the next search would start beyond their end.
  next_line_ = 0;
}

bool LogWatch::FindNext(std::string_view text) {
  const auto found = std::find_if(lines_.begin() + next_line_, lines_.end(), Holding(text));
  if (found == lines_.end()) return false;
  // One past the hit. A failed search leaves the position where it was.
  next_line_ = found - lines_.begin() + 1;
  return true;
}

}  // namespace playtest
