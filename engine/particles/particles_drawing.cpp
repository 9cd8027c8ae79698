#include <algorithm>
#include <cmath>

#include "engine/particles/particles.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Particles change size all the time, so one raster has to do.
constexpr float kSpriteMagnification = 2;
// However near the eye an effect is, `nearer` leaves its particles this share of the way from it.
constexpr float kMinEyeDistance = 0.5f;

template <class T>
T Along(const std::vector<T>& stops, float t, const T& otherwise) {
  if (stops.empty()) return otherwise;
  const float place = t * (stops.size() - 1);
  const std::size_t from = static_cast<std::size_t>(place);
  return Lerp(stops[from], stops[std::min(from + 1, stops.size() - 1)], place - from);
}

}  // namespace

void Particles::Draw(Painter& painter) {
  if (particles_.empty()) return;
  const View& view = painter.view();
  const TextureRegion& picture = sprite ? painter.Resolve(*sprite, kSpriteMagnification) : painter.SoftDisc();
  const Frame present = CurrentFrame();

  for (const Particle& particle : particles_) {
    const float lives = particle.age / particle.life;
    const float t = Clamp01(endless ? lives - std::floor(lives) : lives);
    Color color = Along(colors, t, Color()) * particle.tint;
    color.a *= Along(fade, t, 1.0f);
    if (color.a <= 0) continue;

    const Frame& frame = follow ? present : particle.birthFrame;
    const Flight flight = FlightOf(particle, frame);
    const float halfWidth = particle.size * Along(grow, t, 1.0f) * frame.scale / 2;
    auto [right, up] = AxesOf(particle, flight, view);
    right *= halfWidth *
             (particle.flip == 0 ? 1 : std::cos(particle.phase + glm::radians(particle.flip) * particle.age));
    up *= halfWidth * stretch;
    Vec3 centre = flight.position + up * anchor;

    // Shrunk as it is brought forward, it looks the same but is not cut by what it sits on.
    if (nearer > 0 && view.IsPerspective()) {
      const float share =
          std::max(1 - nearer * frame.scale / glm::distance(view.eye, centre), kMinEyeDistance);
      centre = Lerp(view.eye, centre, share);
      right *= share;
      up *= share;
    }
    painter.DrawQuad(picture, additive ? Blending::Additive : Blending::Alpha, centre, right, up, color);
  }
}

// The quad's right and up, of unit length.
std::pair<Vec3, Vec3> Particles::AxesOf(const Particle& particle, const Flight& flight,
                                        const View& view) const {
  Vec3 right = view.right, up = view.up;
  if (facing == ParticleFacing::Ground) {
    right = kRight;
    up = kForward;
  } else if (facing != ParticleFacing::Camera) {
    const Vec3 along = facing == ParticleFacing::Upright ? kUp : Normalized(flight.velocity);
    const Vec3 sight = view.IsPerspective() ? flight.position - view.eye : view.forward;
    const Vec3 across = Normalized(glm::cross(along, sight));
    if (across != Vec3()) return {across, along};
  }
  const float turn = glm::radians(particle.angle + particle.spin * particle.age);
  const float sine = std::sin(turn), cosine = std::cos(turn);
  return {right * cosine - up * sine, up * cosine + right * sine};
}

}  // namespace engine
