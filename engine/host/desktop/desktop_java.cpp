/*
 * Plays the Java side on the desktop. Calls are written to the record and then answered by the
 * function defined under "class.method", or by null; constructors and instance calls take the same
 * path through CallStatic. Messages the other way wait on a timer and reach components through
 * their node's name.
 */
#include "engine/host/desktop/desktop_java.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/motion/timer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Describe {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(const JavaObject& object) const { return '<' + object.className + '>'; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

std::string FullName(std::string_view className, std::string_view member) {
  return fmt::format("{}.{}", className, member);
}

// True when at least one receiver on the node knew the method; false also when no node has that
// name.
bool Deliver(const std::string& nodeName, const std::string& method, const std::string& text) {
  const NodeRef node = World::Get().Find(nodeName);
  if (!node) return false;
  bool wasHeard = false;
  for (const Handle<Component> component : node->GetAll<Component>()) {
    auto* receiver = dynamic_cast<JavaMessageReceiver*>(component.Get());
    // Without a short circuit on `wasHeard`, every receiver on the node gets the message, even
    // after another has taken it.
    wasHeard |= receiver && receiver->OnJavaMessage(method, text);
  }
  return wasHeard;
}

}  // namespace

void DesktopJava::Define(std::string_view className, std::string_view method, Method body) {
  methods_[FullName(className, method)] = std::move(body);
}

void DesktopJava::Send(std::string nodeName, std::string method, std::string text, float delay) {
  // Holds copies of the names and looks the node up only when the timer fires, so the node may be
  // created after Send.
  const auto deliver = [nodeName, method, text] {
    if (!Deliver(nodeName, method, text)) {
      Log::Warning(fmt::format("Nothing on a node '{}' takes the message '{}'", nodeName, method));
    }
  };
  // Real time lets messages arrive while the time scale is 0.
  Timer::After(delay, deliver, Clock::Real);
}

JavaObject DesktopJava::NewObject(std::string_view className, const JavaArguments& arguments) {
  CallStatic(className, "new", arguments);
  // The activity took id 1 when the bridge was built, so the first object made here gets 2. Ids
  // are never 0, which would read as null.
  return {std::string(className), ++last_object_id_};
}

JavaValue DesktopJava::Call(const JavaObject& object, std::string_view method,
                            const JavaArguments& arguments) {
  if (!object) throw std::runtime_error(fmt::format("'{}' was called on a null Java object", method));
  // The definition is chosen by class name and is not told which object was called.
  return CallStatic(object.className, method, arguments);
}

JavaValue DesktopJava::CallStatic(std::string_view className, std::string_view method,
                                  const JavaArguments& arguments) {
  const std::string name = FullName(className, method);
  std::string list;
  for (const JavaValue& argument : arguments) {
    // `argument` refers into the vector, so comparing addresses finds the first one, which takes
    // no comma.
    list += (&argument == &arguments.front() ? "" : ", ") + std::visit(Describe(), argument);
  }
  // Recorded before the body runs, so a call that throws is still in the record.
  calls.Add(fmt::format("{}({})", name, list));

  const auto defined = methods_.find(name);
  // Runs a copy, so that a body may redefine its own method without destroying the function that
  // is running.
  return defined != methods_.end() ? Method(defined->second)(arguments) : JavaValue();
}

JavaValue DesktopJava::GetStatic(std::string_view className, std::string_view field) {
  if (className == kPlayerClass && field == "currentActivity") return activity_;
  throw std::runtime_error("there is no Java field " + FullName(className, field));
}

}  // namespace engine
