#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace engine {

// An object on the Java side. It tests false until one is assigned.
struct JavaObject {
  std::string className;
  int id = 0;

  explicit operator bool() const { return id != 0; }
  bool operator==(const JavaObject&) const = default;
};

// An argument or a result; the default is Java's null.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

// The result as a T; false, 0 or empty when Java answered with anything else.
template <class T>
T JavaResult(const JavaValue& value) {
  return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
}

// Calls into the phone's Java side by class and method name. They are synchronous; a Java exception
// arrives as std::runtime_error.
class JavaBridge : public Service<JavaBridge> {
 public:
  // The class whose static field "currentActivity" holds the application's activity.
  static constexpr std::string_view kPlayerClass = "engine.host.Player";

  virtual JavaObject NewObject(std::string_view className, const JavaArguments& arguments = {}) = 0;
  virtual JavaValue Call(const JavaObject& object, std::string_view method,
                         const JavaArguments& arguments = {}) = 0;
  virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                               const JavaArguments& arguments = {}) = 0;
  virtual JavaValue GetStatic(std::string_view className, std::string_view field) = 0;

  JavaValue CurrentActivity() { return GetStatic(kPlayerClass, "currentActivity"); }

 protected:
  ~JavaBridge() = default;
};

// A component that also derives from this hears the messages that Java sends to its node by name.
// They arrive on the main thread, in a later frame than the call that caused them.
class JavaMessageReceiver {
 public:
  // False when the component has no such method.
  virtual bool OnJavaMessage(std::string_view method, const std::string& text) = 0;

 protected:
  ~JavaMessageReceiver() = default;
};

}  // namespace engine
