#include "engine/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/assets/assets.h"
#include "engine/audio/speaker.h"
#include "engine/core/device_clock.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/desktop/desktop_host.h"
#include "engine/input/input.h"
#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "engine/navigation/navigation.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer_dispatcher.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/ui_system.h"

namespace engine {

// In the order of construction: a system may use those above it.
struct Engine::Systems {
  explicit Systems(const EngineSettings& engineSettings) : settings(engineSettings) {}

  const EngineSettings settings;
  Assets assets{settings.contentFolders};

  // The device
  Preferences preferences{settings.saveFolder};
  DesktopHost host{settings.hasPlayer};
  Speaker speaker{settings.hasPlayer};

  // Input and UI
  Input input;
  UiSystem ui;
  PointerDispatcher pointers;
  GlyphCache glyphs;

  // Motion
  AnimationSystem animation;
  Timers timers;
  Tweens tweens;

  // Physics
  Physics physics;
  Navigation navigation;

  // Drawing
  ParticleSystem particles;
  Renderer renderer;

  World world;
};

Engine::Engine(const EngineSettings& settings) {
  Time::Reset();
  Random::Stream() = RandomStream(settings.seed);
  DeviceClock::Simulate(settings.simulatedClock);
  if (settings.simulatedClock) DeviceClock::SimulateBoot(settings.simulatedBoot, settings.simulatedSteady);
  systems_ = std::make_unique<Systems>(settings);
}

Engine::~Engine() { systems_->world.Clear(); }

void Engine::Step(float realSeconds) {
  Systems& systems = *systems_;
  Time::Advance(realSeconds);

  // What has finished since the last frame
  systems.world.FinishSceneRequests();
  systems.world.StartComponents();

  // Physics, with the components' physics steps
  if (Time::Delta() > 0) systems.world.PhysicsStepComponents();
  systems.physics.Step(Time::Delta());

  // Fingers and keys
  systems.input.BeginFrame();
  systems.pointers.Dispatch();

  // The game
  systems.world.UpdateComponents();

  // Timers and tweens
  systems.timers.Update();
  systems.tweens.Update();

  // Navigation
  systems.navigation.Step(Time::Delta());

  // Animation and its events
  systems.animation.Step();

  // Ragdolls, over the animated pose
  systems.physics.FinishPoses(Time::Delta());

  // Followers and keepers, which need the frame's final poses
  systems.world.AfterFrameComponents();

  // Particles
  systems.particles.Step();

  // UI layout
  systems.ui.LayOut();

  // The end of the frame
  systems.world.SweepDestroyed();
  systems.speaker.Update();
  systems.preferences.Update();
}

void Engine::SetFocus(bool hasFocus) {
  if (has_focus_ == hasFocus) return;
  has_focus_ = hasFocus;
  if (!hasFocus) systems_->input.LiftAllFingers();
  onFocusChanged.Raise(hasFocus);
  // There may never be another frame.
  if (!hasFocus) systems_->preferences.Save();
}

}  // namespace engine
