#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace preview {

extern const char kUsage[];

// The command line. What is left unset depends on the kind of template.
struct Options {
  // Throws std::runtime_error for a mistake.
  static Options Parse(std::span<char* const> arguments);

  struct Extra {
    std::string path;
    engine::Vec4 place;  // x, y, z, yaw
  };

  bool check = false;
  std::vector<std::string> templates, contentFolders, shown, hidden, clips;
  std::string output;
  std::string language = "en";
  std::vector<engine::Vec2> views;  // yaw, pitch
  std::vector<Extra> extras;
  std::optional<engine::Vec2> size;
  std::optional<engine::Vec3> eye;
  std::optional<float> seconds, fieldOfView;
  std::optional<int> frames, columns, quality;
  float zoom = 1;
  engine::Color background = engine::Color::Hex(0x4a5872);
};

}  // namespace preview
