#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "framework/presentation/motion/parapola_calc.h"

namespace vantrobe {

// Flies its node from where it stands to a target on a ballistic arc, on game time.
class ParapolaLauncher : public Component {
  COMPONENT(ParapolaLauncher)

 public:
  // A launch during a flight is ignored; Stop first to start afresh.
  void Launch(const Vec3& targetpos, float angle, float gravity, float acceleration);
  void LaunchByHorSpeed(const Vec3& targetpos, float horspeed, float gravity);
  void SetLaunchParam(const Vec3& targetpos, float gravity, float acceleration);
  void Stop() { is_launched_ = false; }
  static std::string Vector3ToStr(const Vec3& v);

  float arriveDistance = 0.5f;
  bool isStopWhenArrive = true;
  float g = -9.8f, horAccel = 0;
  bool isRotate = true;
  bool isFromOriRotation = false;  // turn with the path, keeping the node's own attitude to it
  bool isRotateUp = false;         // point the up axis along the path instead of the forward axis
  Signal<> onArrive;

 private:
  void OnUpdate() override;
  template <class SetUpArc>
  void Begin(const Vec3& targetpos, float gravity, float acceleration, SetUpArc setUpArc);
  void TurnAlongPath();

  ParapolaCalc pos_calc_{g};
  float launch_time_ = 0;
  Vec3 target_pos_, last_pos_, last_dir_;
  bool is_launched_ = false, is_arrived_ = false, is_need_check_arrive_ = false;
};

}  // namespace vantrobe
