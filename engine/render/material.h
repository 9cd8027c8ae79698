#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/reflect.h"
#include "engine/math/math.h"

namespace engine {

// What a material does. docs/content/rendering.md lists each look's parameters.
enum class Look { Plain, Grey, Spotlight, Cracks, Ice, Liquid, Additive };
ENUM_NAMES(Look, "plain grey spotlight cracks ice liquid additive")

// A look with named parameters, for meshes and images:  <Material look="ice" _xiosan="0"/>
// A loaded material is shared. To change it for one user, give that user a copy with OwnCopy.
class Material {
 public:
  static constexpr std::string_view kExtension = ".mat";
  static Asset<Material> FromElement(const Element& element);

  // Puts a copy of the material in its place (a plain one, if there was none) and returns that copy.
  static std::shared_ptr<Material> OwnCopy(Asset<Material>& slot);
  // The material itself, for a change that all its users are meant to see.
  static std::shared_ptr<Material> Shared(const Asset<Material>& material);

  // An unknown name reads as 0, and can be set.
  float GetFloat(std::string_view parameter) const { return GetVector(parameter).x; }
  Vec4 GetVector(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float value) { SetVector(parameter, Vec4(value)); }
  void SetVector(std::string_view parameter, const Vec4& value);

  std::string name;  // its file
  Look look = Look::Plain;
  Color color;
  // Slides an image's picture, which repeats; 1 is its whole width or height.
  Vec2 textureOffset;

 private:
  std::vector<std::pair<std::string, Vec4>> parameters_;
};

}  // namespace engine
