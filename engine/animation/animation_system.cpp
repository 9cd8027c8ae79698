/*
 * Steps the registered clip drivers, each by the time that its own clock has advanced.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/clip_driver.h"

namespace engine {

void AnimationSystem::Add(ClipDriver& driver) { drivers_.Add(&driver); }

void AnimationSystem::Step() {
  drivers_.ForEach([](ClipDriver& driver) { driver.Step(Time::Delta(driver.clock)); });
}

}  // namespace engine
