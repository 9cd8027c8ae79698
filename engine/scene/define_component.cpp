/*
 * Maps component type names to the functions that make them, and refuses a name that is taken.
 */
#include "engine/scene/define_component.h"

#include <map>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::map<std::string_view, ComponentTypes::Factory>& Factories() {
  // Built on first use, as registrations run during static initialisation, whose order across
  // source files is not fixed.
  static std::map<std::string_view, ComponentTypes::Factory> factories;
  return factories;
}

}  // namespace

bool ComponentTypes::Register(std::string_view name, Factory factory) {
  if (Factories().emplace(name, factory).second) return true;
  throw std::logic_error("two component types are named " + std::string(name));
}

std::unique_ptr<Component> ComponentTypes::Make(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second();
}

}  // namespace engine
