/*
 * Creates the global bus on first use and never deletes it, so destructors run at program exit can
 * still reach it.
 */
#include "framework/core/events/s_event_system.h"

namespace vantrobe {

SEventSystem& SEventSystem::Instance() {
  static SEventSystem* const instance = new SEventSystem();
  return *instance;
}

SEventSystem::SEventSystem() : bus_(std::make_shared<EventBus>("SEventSystem")) {}

}  // namespace vantrobe
