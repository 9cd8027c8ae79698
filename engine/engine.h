#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace engine {

// Everything that the engine takes from outside, so that the same settings and input give the same run.
struct EngineSettings {
  // Earlier folders take the place of later ones.
  std::vector<std::string> contentFolders;
  // Where the preference store lives. Empty: it is kept in memory only.
  std::string saveFolder;
  std::uint64_t seed = 1;
  // The device clock at start, in UTC seconds. None: the system's clocks.
  std::optional<std::int64_t> simulatedClock;
  // With a simulated clock: the device's boot, and its steady clock at start.
  std::string simulatedBoot = "simulated";
  double simulatedSteady = 0;
  // Off: no sound device or browser is opened, and the device's language is English.
  bool hasPlayer = false;
};

// Owns the engine's systems and steps them. It needs no window: drawing only reads what Step leaves.
class Engine : public Service<Engine> {
 public:
  explicit Engine(const EngineSettings& settings);
  ~Engine();

  // Simulates one frame of `realSeconds`.
  void Step(float realSeconds);

  // The program gains or loses the player's attention. Whoever ends a run takes the focus away first.
  void SetFocus(bool hasFocus);
  bool HasFocus() const { return has_focus_; }
  Signal<bool> onFocusChanged;

 private:
  struct Systems;
  std::unique_ptr<Systems> systems_;
  bool has_focus_ = true;
};

}  // namespace engine
