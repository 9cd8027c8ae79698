/*
 * Gives each added emitter the next seed, from 1 up, and steps it by its own clock.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particles.h"

namespace engine {

std::uint64_t ParticleSystem::Add(Particles& emitter) {
  emitters_.Add(&emitter);
  return ++last_seed_;
}

void ParticleSystem::Step() {
  emitters_.ForEach([](Particles& emitter) { emitter.Step(Time::Delta(emitter.clock)); });
}

}  // namespace engine
