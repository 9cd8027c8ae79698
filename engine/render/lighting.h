#pragma once

#include "engine/core/reflect.h"
#include "engine/math/math.h"

namespace engine {

// The light, sky and fog of a picture. The defaults are the studio light of models shown in the UI,
// whose sun is relative to the viewer.
struct Lighting {
  Vec3 toSun{-0.45f, 0.7f, -0.55f};
  Color sun = Color::Hex(0x9c907c);
  // The fill light on faces that look up and down.
  Color skyLight = Color::Hex(0xa4aec4);
  Color groundLight = Color::Hex(0x747084);
  Color rim = Color::Hex(0x6080a8);

  Color zenith = Color::Hex(0x3a78c8);
  Color sky = Color::Hex(0x80b8ec);  // halfway up the gradient
  Color horizon = Color::Hex(0xdcecf4);
  float skyHeight = 30;              // degrees above the horizon at which `zenith` is reached
  Color sunGlow = Color::Hex(0, 0);  // added to the sky round the sun
  // Things fade into the horizon's colour between these distances, up to `fogLimit`.
  float fogStart = 40, fogEnd = 220;
  float fogLimit = 0;
  // How much of the sun the scenery's shadows take away.
  float shadows = 0.85f;
  // They fall only within this box of the world: the smaller it is, the sharper they are.
  Vec3 shadowMin{-26, -1, -70}, shadowMax{26, 12, 20};

  FIELDS(toSun, sun, skyLight, groundLight, rim, zenith, sky, horizon, skyHeight, sunGlow, fogStart, fogEnd,
         fogLimit, shadows, shadowMin, shadowMax)
};

}  // namespace engine
