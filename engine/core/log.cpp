/*
 * Hands each log line to the current sink, or prints it to standard output when the sink is empty.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Never destroyed, so that destructors can still log at exit.
Log::Sink& CurrentSink() {
  static auto* sink = new Log::Sink;
  return *sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  // A copy, so that a sink may call SetSink without destroying itself while it runs.
  const Sink sink = CurrentSink();
  sink ? sink(level, text) : Print(level, text);
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::Print(LogLevel level, std::string_view text) {
  if (level == LogLevel::Warning) std::fputs("warning: ", stdout);
  if (level == LogLevel::Error) std::fputs("error: ", stdout);
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  // Flushed at once, so that the last lines survive a crash.
  std::fflush(stdout);
}

}  // namespace engine
