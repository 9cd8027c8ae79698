#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/base.h"

namespace vantrobe {

// Runs on the main thread what any thread has queued, in order. An action queued during a run waits
// for the next; one that fails drops the rest of its run.
class KorvelThread : public Component {
  COMPONENT(KorvelThread)

 public:
  using Action = std::function<void()>;

  // On the main thread, before anything can run. `visible` is for editors, which this engine lacks.
  static void initKorvelThread(bool visible = false);

  // Each throws std::invalid_argument for an empty action.
  static void executeInFrame(Action action);
  static void executeAfterFrame(Action action);
  static void executeInPhysicsStep(Action action);
  // See Component::StartRoutine. Ignored without the instance.
  static void executeRoutine(std::function<bool()> routine);

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnAfterFrame() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;
};

}  // namespace vantrobe
