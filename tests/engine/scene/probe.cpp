/*
 * Registers the probe's fields with the engine and records each hook that reaches it.
 */
#include "tests/engine/scene/probe.h"

#include "engine/scene/define_component.h"

namespace engine {

DEFINE_COMPONENT(Probe, Component, label, size, partner, link);

void Probe::Note(std::string_view hook) {
  trace.append(label).append(".").append(hook).append(" ");
  // Runs last, as react may destroy this probe.
  if (react) react(hook);
}

}  // namespace engine
