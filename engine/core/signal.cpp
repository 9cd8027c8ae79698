/*
 * Keeps callbacks by name and runs them on request. Setting a name again replaces its handler;
 * calling an unknown one logs an error.
 */
#include "engine/core/signal.h"

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {

std::map<std::string, std::function<void()>>& Handlers() {
  static auto* handlers = new std::map<std::string, std::function<void()>>;
  return *handlers;
}

}  // namespace

void NamedHandlers::Set(std::string name, std::function<void()> handler) {
  Handlers()[std::move(name)] = std::move(handler);
}

void NamedHandlers::Call(const std::string& name) {
  const auto found = Handlers().find(name);
  if (found == Handlers().end()) return Log::Error("no handler is named " + name);
  // Runs a copy, so that a handler may replace its own entry while it runs.
  Guard(name, std::function(found->second));
}

}  // namespace engine
