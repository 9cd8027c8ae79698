#pragma once

#include <cstdint>

#include "engine/core/service.h"
#include "engine/scene/running_list.h"

namespace engine {

class Particles;

// Steps every running emitter, late in the frame, when effects stand where they will be drawn.
class ParticleSystem : public Service<ParticleSystem> {
 public:
  // Returns a seed for the emitter: looks never draw on the game's random stream.
  std::uint64_t Add(Particles& emitter);
  void Step();

 private:
  RunningList<Particles> emitters_;
  std::uint64_t last_seed_ = 0;
};

}  // namespace engine
