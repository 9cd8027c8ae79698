#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/host/desktop/call_record.h"
#include "engine/host/java_bridge.h"

namespace engine {

// Stands in for the Java side. Any class can be made and any method called: those that nobody has
// defined do nothing and answer null, which is all that a desktop can do about vibration or a toast.
class DesktopJava final : public JavaBridge {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  // Serves static and instance calls alike, and replaces an earlier definition.
  void Define(std::string_view className, std::string_view method, Method body);
  // Delivers to the node's receivers after `delay` seconds of real time, and never in this frame.
  static void Send(std::string nodeName, std::string method, std::string text = {}, float delay = 0);

  JavaObject NewObject(std::string_view className, const JavaArguments& arguments = {}) override;
  JavaValue Call(const JavaObject& object, std::string_view method,
                 const JavaArguments& arguments = {}) override;
  JavaValue CallStatic(std::string_view className, std::string_view method,
                       const JavaArguments& arguments = {}) override;
  JavaValue GetStatic(std::string_view className, std::string_view field) override;

  // As "class.method(35, text, <class of an object>, null)"; a constructor's method is "new".
  CallRecord calls;

 private:
  std::map<std::string, Method> methods_;
  int last_object_id_ = 0;
  JavaObject activity_{"android.app.Activity", ++last_object_id_};
};

}  // namespace engine
