/*
 * Emits particles and works out where they are. A step ages the living, drops the expired and has
 * Emit find the births that fell due meanwhile. Spawn draws a particle's lasting values once, and
 * FlightOf turns these and its age into a place and a velocity. Births due in the middle of a step
 * therefore only need the right starting age.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/define_component.h"

namespace engine {
namespace {

// A slip in content must not be able to stall the game.
constexpr std::size_t kMaxParticles = 512;
// Before the first moment, so that what is due at time 0 counts as still to come.
constexpr double kJustBefore = 1e-6;

// Calls `act(time)` for each multiple of `period` in (from, to], counting from 0; but only for as
// many of the latest as there can be particles.
template <class Act>
void ForEachBeat(double from, double to, double period, Act act) {
  const double last = std::floor(to / period);
  // A beat at `from` is left out and one at `to` counts. With period 0.5, from 0.9 and to 2.1,
  // last is 4 and beats is 3, giving 1.0, 1.5 and 2.0. The bound of -1 lets beat 0 in but none
  // before it, however long the delay.
  const double beats = last - std::max(std::floor(from / period), -1.0);
  for (double left = std::min<double>(beats, kMaxParticles); left > 0; --left)
    act((last - left + 1) * period);
}

}  // namespace

DEFINE_COMPONENT(Particles, Drawable, count, rate, duration, delay, repeat, life, endless, prewarm, clock,
                 shape, radius, box, offset, follow, level, even, speed, direction, spread, gravity, drag,
                 sway, orbit, angle, spin, flip, sprite, additive, facing, size, stretch, anchor, nearer,
                 grow, fade, colors, tints);

void Particles::OnEnabled() {
  particles_.clear();
  random_ = RandomStream(ParticleSystem::Get().Add(*this));
  is_fresh_ = true;
}

// Nothing is born before the first step: pools activate an effect first and place it afterwards.
void Particles::Step(float seconds) {
  if (is_fresh_) {
    is_fresh_ = false;
    // Prewarming skips the delay and replays the longest life: with life 1 to 3 the clock starts
    // at 3, and a particle due at 0.5 is born 2.5 old, if it lives that long.
    time_ = prewarm ? life.high : -delay;
    return Emit(-kJustBefore, time_);
  }
  // Ageing comes before Emit, whose particles already have their age at the end of this step and
  // would otherwise be aged twice.
  for (Particle& particle : particles_) particle.age += seconds;
  if (!endless)
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  Emit(time_, time_ + seconds);
  time_ += seconds;
}

void Particles::Emit(double from, double to) {
  // The duration ends births, not ages: those are still counted up to `to`. A duration of 0 sets
  // no end.
  const double until = duration > 0 ? std::min<double>(to, duration) : to;
  const auto burst = [&](double time) {
    // When room is short the burst is cut, but shares still divide by the full count, so an even
    // ring then has a gap.
    const int most = std::min<int>(count, kMaxParticles - particles_.size());
    for (int i = 0; i < most; ++i) Spawn(static_cast<float>(to - time), static_cast<float>(i) / count);
  };
  if (repeat > 0) {
    // Without a repeat, the single burst comes in the one step that crosses or reaches time 0.
    ForEachBeat(from, until, repeat, burst);
  } else if (from < 0 && to >= 0) {
    burst(0);
  }
  if (rate <= 0) return;
  ForEachBeat(from, until, 1.0 / rate,
              [&](double time) { Spawn(static_cast<float>(to - time), random_.Range(0.0f, 1.0f)); });
}

void Particles::Spawn(float age, float share) {
  Particle particle;
  particle.age = age;
  particle.life = life.Pick(random_);
  // What would have expired already is not stored. An endless particle may be older than its life,
  // but that must be above 0, since drawing divides by it.
  if (particle.life <= (endless ? 0 : age) || particles_.size() == kMaxParticles) return;

  const Vec3 outward = PickOutward(share);
  particle.start = outward * radius.Pick(random_);
  for (int axis = 0; axis < 3; ++axis) particle.start[axis] += box[axis] * random_.Range(-0.5f, 0.5f);
  const Vec3 heading = PickHeading(outward);
  particle.velocity = heading * speed.Pick(random_);
  particle.birthFrame = CurrentFrame();
  particle.size = size.Pick(random_);
  particle.orbit = orbit.Pick(random_);
  particle.angle = angle.Pick(random_);
  particle.spin = spin.Pick(random_);
  particle.flip = flip.Pick(random_);
  // Varies sway and flip, so that particles born together do not move in unison.
  particle.phase = random_.Range(0.0f, 2 * kPi);
  if (!tints.empty()) particle.tint = tints[random_.Range(0, static_cast<int>(tints.size()))];
  particles_.push_back(particle);
}

Vec3 Particles::PickOutward(float share) {
  if (shape == EmitterShape::Sphere || shape == EmitterShape::Dome) {
    Vec3 outward = random_.Direction();
    // Folds the lower half of the sphere onto the upper.
    if (shape == EmitterShape::Dome) outward.y = std::abs(outward.y);
    return outward;
  }
  // With a count of 4, an even burst has shares 0, 0.25, 0.5 and 0.75, so a quarter turn between
  // neighbours. Births by rate come with a random share, so `even` does not space them.
  const float turn = 2 * kPi * (even ? share : random_.Range(0.0f, 1.0f));
  const float sine = std::sin(turn), cosine = std::cos(turn);
  return shape == EmitterShape::Ground ? Vec3(sine, 0, cosine) : Vec3(sine, cosine, 0);
}

Vec3 Particles::PickHeading(const Vec3& outward) {
  const Vec3 aim = direction == Vec3() ? outward : Normalized(direction);
  if (spread == 0) return aim;
  // A flat shape keeps its headings in its plane, up to `spread` to either side.
  if (shape == EmitterShape::Circle) return AngleAxis(random_.Range(-spread, spread), kForward) * aim;
  // The root spreads them evenly over the cone's cap.
  const float tilt = spread * std::sqrt(random_.Range(0.0f, 1.0f));
  const float turn = random_.Range(0.0f, 360.0f);
  // Read from the right: forward is tilted off its axis, turned about it, and the whole cone is
  // then aimed.
  return LookRotation(aim) * AngleAxis(turn, kForward) * AngleAxis(tilt, kRight) * kForward;
}

Particles::Frame Particles::CurrentFrame() const {
  // The scale is taken from x alone, and without its sign, so a mirrored node does not turn
  // lengths negative.
  return {node().Position(), level ? Quat() : node().Rotation(), std::abs(node().WorldScale().x)};
}

Particles::Flight Particles::FlightOf(const Particle& particle, const Frame& frame) const {
  // The solution of v' = -drag v - gravity: the launch speed's remainder, its integral and that one's.
  const float age = particle.age;
  // With drag 2 at age 1, kept is 0.135, coasted 0.432 and fallen 0.284; without drag they are 1,
  // 1 and 0.5, which the separate cases give without dividing by 0.
  const float kept = std::exp(-drag * age);
  const float coasted = drag > 0 ? (1 - kept) / drag : age;
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;

  Vec3 place = particle.start + particle.velocity * coasted;
  Vec3 velocity = particle.velocity * kept;
  if (particle.orbit != 0) {
    const Vec3 axis = shape == EmitterShape::Circle ? -kForward : kUp;
    const Quat turn = AngleAxis(particle.orbit * age, axis);
    place = turn * place;
    // Circling adds its own speed at right angles to the arm, so it needs the place already
    // turned.
    velocity = turn * velocity + glm::cross(axis, place) * glm::radians(particle.orbit);
  }
  if (sway != 0) place.x += sway * std::sin(particle.phase + 2 * age);
  // Gravity pulls down the world's axis however the node is turned, so it is added after the
  // rotation.
  return {frame.origin + (frame.rotation * (offset + place) - kUp * (gravity * fallen)) * frame.scale,
          frame.rotation * velocity - kUp * (gravity * coasted)};
}

std::vector<Vec3> Particles::Positions() const {
  std::vector<Vec3> positions;
  for (const Particle& particle : particles_) {
    positions.push_back(FlightOf(particle, follow ? CurrentFrame() : particle.birthFrame).position);
  }
  return positions;
}

}  // namespace engine
