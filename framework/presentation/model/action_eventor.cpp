/*
 * Hands the events of animation clips on to sounds, effects or the onAnimEvent handler.
 * OnClipEvent chooses by kind, and the four Anim methods each check enableAnimEvent themselves, so
 * switching it off also stops calls that reach them directly.
 */
#include "framework/presentation/model/action_eventor.h"

#include "engine/scene/define_component.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/model/effect_player_manager.h"
#include "framework/presentation/sound/audio_system.h"

namespace vantrobe {

DEFINE_COMPONENT(ActionEventor, Component, enableAnimEvent, isTest);

void ActionEventor::OnStart() {
  if (isTest) ResourceManager::instance().Init(std::make_shared<ResourceLoader>());
}

// Looked up on demand, as a clip's first event can come before this component's start.
EffectPlayerManager& ActionEventor::Effects() { return *node().GetOrAdd<EffectPlayerManager>(); }

void ActionEventor::OnClipEvent(const ClipEvent& event) {
  switch (event.kind) {
    case ClipEvent::Kind::Named:
      return AnimFireEvent(event.text);
    case ClipEvent::Kind::Sound:
      return AnimPlayAudio(event.id);
    case ClipEvent::Kind::Effect:
      return AnimPlayEffect(event.id);
    case ClipEvent::Kind::StopEffect:
      return AnimStopEffect(event.id);
  }
}

void ActionEventor::AnimPlayAudio(int id) {
  if (enableAnimEvent) AudioSystem::instance().PlayAudio(&node(), id);
}

void ActionEventor::AnimPlayEffect(int id) {
  // The check comes before Effects(), so with events off no effect player is added to the node.
  if (enableAnimEvent) Effects().PlayEffect(id);
}

void ActionEventor::AnimStopEffect(int id) {
  // Effects() can add the player here too, when a stop is the first effect event.
  if (enableAnimEvent) Effects().StopEffect(id);
}

void ActionEventor::AnimFireEvent(const std::string& eventName) {
  // Called through a copy, so the handler may replace or clear onAnimEvent while it runs.
  if (const auto handler = onAnimEvent; handler && enableAnimEvent) handler(eventName);
}

}  // namespace vantrobe
