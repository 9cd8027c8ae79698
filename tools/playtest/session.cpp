/*
 * Drives the engine through one run, frame by frame. The constructor loads the boot scene and then
 * lets the preparations act, before any frame. Waits, conditions and taps all come down to Step,
 * which ends by checking the log, so that an error stops the script at the frame that logged it.
 */
#include "tools/playtest/session.h"

#include "engine/assets/field.h"
#include "engine/core/device_clock.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

constexpr std::string_view kBootScene = "Boot";
constexpr int kFramesToComeIntoSight = 30;
constexpr std::string_view kSwitchesComponent = "DynamicConfig";

// Keeps the player's numbers from being the game's.
constexpr std::uint64_t kPlayerSeedOffset = 0x9e3779b9;

EngineSettings SettingsFor(const Options& options) {
  EngineSettings settings{options.contentFolders, options.saveFolder, options.seed, options.clock};
  settings.simulatedBoot = fmt::format("boot {}", options.boot);
  settings.simulatedSteady = options.steady;
  settings.contentFolders.push_back(ShippedContentFolder());
  return settings;
}

// Reads the switches over the fields of every DynamicConfig in the boot scene. Without switches
// that component may be missing; with them its absence is a failure, so that a script does not
// play on without its settings.
void Boot(const std::vector<engine::Attribute>& switches) {
  Element overrides{.name = std::string(kSwitchesComponent)};
  for (const engine::Attribute& attribute : switches) overrides.Set(attribute);

  bool areSet = switches.empty();
  const auto setSwitches = [&](Node& root) {
    for (const Handle<Component> component : root.GetAllInTree<Component>()) {
      if (component->TypeName() != kSwitchesComponent) continue;
      FieldList fields;
      component->ListFields(fields);
      fields.Read(overrides, &component->node());
      areSet = true;
    }
  };
  if (!World::Get().LoadBootScene(kBootScene, setSwitches)) throw Failure("the boot scene did not load");
  if (!areSet) throw Failure("the boot scene has no DynamicConfig");
}

// Rounds to the nearest frame: 0.06 s is 1.8 frames and gives 2, while 0.01 s gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Session::kFrameSeconds)); }

}  // namespace

Session::Session(const Options& options)
    : random(options.seed + kPlayerSeedOffset), skill(options.skill), engine_(SettingsFor(options)) {
  Boot(options.switches);
  for (const Action& prepare : options.preparations) prepare(*this);
}

// Stands here because the header only declares Display, and unique_ptr needs the whole type to
// delete it.
Session::~Session() = default;

void Session::Step(float seconds) {
  if (engine_.HasFocus()) {
    const auto frame = [this, seconds] { engine_.Step(seconds); };
    runFrame ? runFrame(frame) : frame();
  } else {
    DeviceClock::Pass(seconds);
  }
  log.CheckErrors();
}

void Session::StepUntilTaken() {
  // Without the focus no frame runs that could take a touch, so the loop then ends after one step
  // instead of spinning for ever.
  do {
    Step();
  } while (engine_.HasFocus() && Input::Get().HasWaiting());
}

void Session::Wait(float seconds) {
  // A time above zero takes at least one frame, even when it rounds to none.
  for (int frames = std::max(FramesIn(seconds), seconds > 0 ? 1 : 0); frames > 0; --frames) Step();
}

void Session::Until(const Condition& condition, float seconds) {
  // Tests before each step and once more after the last: 1 s gives 30 steps and 31 tests, and 0 s
  // a single test.
  for (int framesLeft = FramesIn(seconds);; --framesLeft) {
    const Verdict verdict = condition(*this);
    if (verdict.holds) return;
    if (framesLeft == 0) throw Failure(fmt::format("after {} s: {}", seconds, verdict.found));
    Step();
  }
}

// Gives a control up to 30 frames, one second, to come into sight, and then presses whether it has
// or not.
void Session::Tap(Vec2 point) {
  // A person's finger goes for what he has seen; `down` is for the hand that is quicker than that.
  for (int frame = 0; frame < kFramesToComeIntoSight && IsComingIntoSightAt(point); ++frame) Step();
  Input::Get().FingerDown(0, point);
  StepUntilTaken();
  Input::Get().FingerUp(0, point);
  StepUntilTaken();
}

void Session::SetFocus(bool hasFocus) {
  if (!hasFocus) Input::Get().LiftAllFingers();
  engine_.SetFocus(hasFocus);
  // No Step follows Close, so an error logged on losing the focus would go unnoticed without this.
  log.CheckErrors();
}

void Session::Close() { SetFocus(false); }

Display& Session::GetDisplay() {
  if (!display_) display_ = std::make_unique<Display>();
  return *display_;
}

}  // namespace playtest
