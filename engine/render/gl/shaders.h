#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

// One linked pair of shaders. Setting a uniform that it lacks does nothing.
class Program {
 public:
  explicit Program(GLuint id) : id_(id) {}

  GLuint id() const { return id_; }
  // `name` must be a literal.
  GLint Uniform(std::string_view name);
  void Set(std::string_view name, const Vec4& value) { glUniform4fv(Uniform(name), 1, &value.x); }
  void Set(std::string_view name, const Color& value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
  void Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &value[0].x);
  }

 private:
  GLuint id_;
  std::map<std::string_view, GLint> uniforms_;
};

// Compiles each variant when it is first used. A software rasteriser pays for every branch in every
// pixel, so features are compiled in or out instead.
class Shaders {
 public:
  enum class Kind { Mesh, Paint, Sky, Depth };
  enum Feature : unsigned {
    kSkinned = 1 << 0,
    kShadowed = 1 << 1,
    kIce = 1 << 2,
    kLiquid = 1 << 3,
    kAdditive = 1 << 4,
    kGrey = 1 << 5,
    kSpotlight = 1 << 6,
    kCracks = 1 << 7,
  };

  // Makes the program current. Throws if the driver rejects it.
  Program& Use(Kind kind, unsigned features = 0);

 private:
  std::map<std::pair<Kind, unsigned>, Program> programs_;
};

}  // namespace engine
