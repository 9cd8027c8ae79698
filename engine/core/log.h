#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Message, Warning, Error };

// The process's log. Lines are UTF-8 and go to standard output until a sink is set.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Message(std::string_view text) { Write(LogLevel::Message, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Returns the sink that it replaces. An empty sink means standard output.
  static Sink SetSink(Sink sink);
  // What happens without a sink, for sinks that only want to listen in.
  static void Print(LogLevel level, std::string_view text);
};

}  // namespace engine
