#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// Layers sort nodes for cameras, rays and collisions. They are numbered 0 to 31 and named in
// content/Settings/Layers.txt.
inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

// -1 for an unknown name.
int LayerByName(std::string_view name);

// A set of layers. In content: layer names separated by blanks, or "all", or "all -UI".
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) {
    return {layer >= 0 && layer < kLayerCount ? 1u << layer : 0u};
  }
  static LayerMask Named(std::initializer_list<std::string_view> names);

  constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;
};

void ParseValue(std::string_view text, LayerMask& mask);

}  // namespace engine
