#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "framework/core/text/format_text.h"

namespace vantrobe {

enum class LogLvl { Debug, Info, Warn, Error, Assert };

// Where LogSystem's lines go.
class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(std::string_view message) = 0;
  virtual void Log(LogLvl lv, std::string_view message) = 0;
  virtual void LogFormat(LogLvl, std::string_view, std::initializer_list<FormatArg>) {}
  virtual void LogException() {}
  virtual void LogError() {}
  virtual void LogWarning() {}
};

// Writes to the engine's log.
class KorvelLogger : public ILogger {
 public:
  void Log(std::string_view message) override;
  void Log(LogLvl lv, std::string_view message) override;
};

// The sink before start-up: like KorvelLogger, but a message without a level goes to standard output.
class ConsoleLogger : public KorvelLogger {
 public:
  using KorvelLogger::Log;
  void Log(std::string_view message) override;
};

// Levelled log lines with a prefix ("[Warn]:"). `format` has FormatText's numbered placeholders.
class LogSystem {
 public:
  // The sink, never none; assign to it to replace it.
  static std::shared_ptr<ILogger>& logger();

  template <class... Args>
  static void Debug(std::string_view format, const Args&... args) {
    Write(LogLvl::Debug, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    Write(LogLvl::Info, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void Warn(std::string_view format, const Args&... args) {
    Write(LogLvl::Warn, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    Write(LogLvl::Error, format, {FormatArg(args)...});
  }
  template <class... Args>
  static void Assert(bool check, std::string_view format, const Args&... args) {
    if (!check) Write(LogLvl::Assert, format, {FormatArg(args)...});
  }

 private:
  static void Write(LogLvl level, std::string_view format, std::initializer_list<FormatArg> args);
};

}  // namespace vantrobe
