/*
 * Puts a prefix before levelled messages, fills in their arguments and hands them to one
 * replaceable sink.
 */
#include "framework/core/log/log_system.h"

#include <cstdio>

#include "engine/core/log.h"

namespace vantrobe {

void KorvelLogger::Log(std::string_view message) { engine::Log::Message(message); }

void KorvelLogger::Log(LogLvl lv, std::string_view message) {
  // Five levels fold into three engine calls: Assert counts as an error, Debug and Info as plain
  // messages.
  if (lv == LogLvl::Error || lv == LogLvl::Assert) {
    engine::Log::Error(message);
  } else if (lv == LogLvl::Warn) {
    engine::Log::Warning(message);
  } else {
    engine::Log::Message(message);
  }
}

// The copy supplies the terminating null that puts needs and a string_view does not promise.
void ConsoleLogger::Log(std::string_view message) { std::puts(std::string(message).c_str()); }

std::shared_ptr<ILogger>& LogSystem::logger() {
  // Never destroyed, as destructors that run at exit may still log.
  static auto* const sink = new std::shared_ptr<ILogger>(std::make_shared<ConsoleLogger>());
  return *sink;
}

void LogSystem::Write(LogLvl level, std::string_view format, std::initializer_list<FormatArg> args) {
  // Indexed by the enum's value, so both orders must match: Warn is 2 and picks "[Warn]:".
  static constexpr const char* kPrefixes[] = {"[Debug]:", "[Info]:", "[Warn]:", "[Error]:", "[Assert]:"};
  logger()->Log(level, kPrefixes[static_cast<int>(level)] + FormatTextList(format, args));
}

}  // namespace vantrobe
