#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/particles/interval.h"
#include "engine/render/drawable.h"

namespace engine {

class Sprite;
struct View;

// Where particles are born, and the way that counts as outward there.
enum class EmitterShape { Sphere, Dome, Ground, Circle };
ENUM_NAMES(EmitterShape, "sphere dome ground circle")

// How a particle's quad is turned.
enum class ParticleFacing { Camera, Motion, Ground, Upright };
ENUM_NAMES(ParticleFacing, "camera motion ground upright")

// Emits sprites of one kind, from the beginning whenever it starts running. Lengths are in the node's
// units (metres in the world, virtual pixels in the UI), times in seconds, angles in degrees.
// docs/content/effects.md explains every field.
//
// A particle's path is a formula of its age, so a frame that is not drawn only counts up ages.
class Particles : public Drawable {
  COMPONENT(Particles)

 public:
  void Draw(Painter& painter) override;
  // In the world, oldest first.
  std::vector<Vec3> Positions() const;

  // When
  int count = 0;
  float rate = 0, duration = 0, delay = 0, repeat = 0;
  Interval life{1, 1};
  bool endless = false, prewarm = false;
  Clock clock = Clock::Game;

  // Where
  EmitterShape shape = EmitterShape::Sphere;
  Interval radius;
  Vec3 box, offset;
  bool follow = true, level = false, even = false;

  // Motion
  Interval speed;
  Vec3 direction;
  float spread = 0;
  float gravity = 0, drag = 0, sway = 0;
  Interval orbit, angle, spin, flip;

  // Look. The lists are spread evenly over a life.
  Asset<Sprite> sprite;
  bool additive = false;
  ParticleFacing facing = ParticleFacing::Camera;
  Interval size{1, 1};
  float stretch = 1, anchor = 0, nearer = 0;
  std::vector<float> grow, fade;
  std::vector<Color> colors, tints;

 private:
  friend class ParticleSystem;

  // The node's placement in the world.
  struct Frame {
    Vec3 origin;
    Quat rotation;
    float scale = 1;
  };
  struct Particle {
    Frame birthFrame;
    Vec3 start, velocity;  // in the frame
    float age, life, size, orbit, angle, spin, flip, phase;
    Color tint;
  };
  struct Flight {
    Vec3 position, velocity;  // in the world
  };

  void OnEnabled() override;
  void Step(float seconds);
  void Emit(double from, double to);
  void Spawn(float age, float share);
  Vec3 PickOutward(float share);
  Vec3 PickHeading(const Vec3& outward);
  Frame CurrentFrame() const;
  Flight FlightOf(const Particle& particle, const Frame& frame) const;
  std::pair<Vec3, Vec3> AxesOf(const Particle& particle, const Flight& flight, const View& view) const;

  std::vector<Particle> particles_;
  RandomStream random_;
  double time_ = 0;  // since the delay ended
  bool is_fresh_ = true;
};

}  // namespace engine
