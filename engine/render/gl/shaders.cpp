/*
 * Holds the GLSL sources and builds programs from them on demand. Shaders::Use looks up a kind
 * with its feature bits; on a miss, Link puts a #define for each bit ahead of both sources and
 * compiles them through Attach. The resulting Program remembers its uniform locations. Attribute
 * locations in the sources have to match those that Resources describes, and the uniform names
 * those that the drawing code sets.
 */
#include "engine/render/gl/shaders.h"

#include <stdexcept>

namespace engine {
namespace {

// All light is worked out for each vertex, in gamma space, and colours leave multiplied by their alpha.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 surface;  // glow, gloss, bone
#ifdef SKINNED
uniform vec4 bones[192];  // three rows for each
#else
uniform vec4 bones[3];
#endif
uniform mat4 worldToClip, worldToShadow;
uniform vec4 eye;  // w is 0 when xyz is a direction
uniform vec4 toSun, sun, skyLight, groundLight, rim, fogRange, tint, lookColor, parameters;
out vec4 lit;
out float fog;
#ifdef SHADOWED
out vec3 sunlit;
out vec3 shadowPoint;
#endif
#ifdef LIQUID
out float depthInLiquid;
#endif

void main() {
#ifdef SKINNED
  int row = int(surface.z * 255.0 + 0.5) * 3;
#else
  const int row = 0;
#endif
  mat3x4 bone = mat3x4(bones[row], bones[row + 1], bones[row + 2]);
  vec3 world = vec4(position, 1.0) * bone;
  vec3 n = vec4(normal, 0.0) * bone;
  n *= inversesqrt(dot(n, n) + 1e-20);
  gl_Position = worldToClip * vec4(world, 1.0);
  vec3 toEye = normalize(eye.xyz - world * eye.w);

  vec4 paint = color * tint;
  float glow = surface.x, gloss = surface.y;
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  edge *= edge;
#ifdef ICE
  // The ice creeps over the model in patches as the parameter falls from 1 to 0.
  float blotch = 0.5 + 0.5 * sin(dot(position, vec3(9.0, 13.0, 7.0)) + surface.z * 300.0);
  float ice = clamp((1.0 - parameters.x) * 1.5 - blotch * 0.5, 0.0, 1.0) * lookColor.a;
  float shade = dot(paint.rgb, vec3(0.2, 0.35, 0.1)) + 0.55 + 0.2 * blotch;
  paint.rgb = mix(paint.rgb, lookColor.rgb * shade + edge * 0.5, ice);
  gloss = max(gloss, ice);
  glow = mix(glow, 0.35, ice);
#endif

  // The sun wraps a little round the sides, which keeps facets apart on the shaded half.
  float facing = dot(n, toSun.xyz);
  float direct = clamp(facing * 0.85 + 0.15, 0.0, 1.0);
  float glint = max(dot(n, normalize(toSun.xyz + toEye)), 0.0);
  glint *= glint; glint *= glint; glint *= glint; glint *= glint;
  vec3 fill = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.08 * facing);
  vec3 fromSky = paint.rgb * fill + (rim.rgb + skyLight.rgb * gloss * 0.3) * edge * edge;
  vec3 fromSun = sun.rgb * (paint.rgb * direct + glint * gloss * 0.8) * (1.0 - glow);
  fromSky = mix(fromSky, paint.rgb, glow);
  fog = (gl_Position.w - fogRange.x) * fogRange.y * (1.0 - 0.5 * glow);
#ifdef SHADOWED
  sunlit = fromSun * toSun.w;
  lit = vec4(fromSky + fromSun - sunlit, paint.a);
  shadowPoint = (worldToShadow * vec4(world + n * 0.08, 1.0)).xyz * 0.5 + 0.5;
#else
  lit = vec4(fromSky + fromSun, paint.a);
#endif
#ifdef LIQUID
  depthInLiquid = (parameters.x - position.y) / parameters.y;
#endif
})";

// The vertex shader splits off the share of sunlight that a shadow can take: with shadows at 0.7,
// full shadow leaves 30% of the sun. Points past the map's far end are compared at depth 1, which
// an empty texel still lets through. Fog is clamped here rather than at the vertices, so that it
// starts at the right distance within a large triangle. Additive pixels fade out in fog instead of
// taking its colour, which would add the fog's light again.
constexpr const char* kMeshFragment = R"(
uniform vec4 fogColor, lookColor;
in vec4 lit;
in float fog;
#ifdef SHADOWED
uniform highp sampler2DShadow picture;
in vec3 sunlit;
in vec3 shadowPoint;
#endif
#ifdef LIQUID
in float depthInLiquid;
#endif
out vec4 pixel;

void main() {
  vec3 color = lit.rgb;
#ifdef SHADOWED
  color += sunlit * texture(picture, vec3(shadowPoint.xy, min(shadowPoint.z, 1.0)));
#endif
#ifdef LIQUID
  color += 0.3 * (1.0 - smoothstep(0.02, 0.035, depthInLiquid));
  vec3 glass = lookColor.rgb * (0.6 + 0.5 * max(lit.r, max(lit.g, lit.b)));
  color = mix(glass, color, smoothstep(-0.004, 0.0, depthInLiquid));
#endif
#ifdef ADDITIVE
  pixel = vec4(color * lit.a * (1.0 - clamp(fog, 0.0, fogColor.a)), 0.0);
#else
  pixel = vec4(mix(color, fogColor.rgb, clamp(fog, 0.0, fogColor.a)) * lit.a, lit.a);
#endif
})";

// Positions are already in the world, so no matrix for each call is needed. The spotlight is
// measured in view space, and so stays put on the screen when the camera moves.
constexpr const char* kPaintVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip, worldToView;
out vec2 place;
out vec4 tint;
#ifdef SPOTLIGHT
out vec2 inView;
#endif

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  place = uv;
  tint = color;
#ifdef SPOTLIGHT
  inView = (worldToView * vec4(position, 1.0)).xy;
#endif
})";

// Colours arrive multiplied by alpha, so scaling the whole pixel fades it evenly. The spotlight
// cuts a hole around parameters.xy with radius z: for a radius of 50, nothing shows within 46,
// half at 55 and all from 64. For cracks, fromMiddle runs from 0 in the middle to 1 in the
// corners: at a parameter of 0.5 nothing shows below 0.4 and all from 0.6.
constexpr const char* kPaintFragment = R"(
uniform sampler2D picture;
uniform vec4 parameters;
in vec2 place;
in vec4 tint;
#ifdef SPOTLIGHT
in vec2 inView;
#endif
out vec4 pixel;

void main() {
  pixel = texture(picture, place) * tint;
#ifdef GREY
  pixel.rgb = vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11)));
#endif
#ifdef SPOTLIGHT
  pixel *= smoothstep(-4.0, 14.0, distance(inView, parameters.xy) - parameters.z);
#endif
#ifdef CRACKS
  // The picture shows from its corners inward as the parameter falls from 1 to 0.
  float fromMiddle = length(place * 2.0 - 1.0) * 0.7071;
  pixel *= smoothstep(0.0, 0.2, fromMiddle - (parameters.x * 1.2 - 0.2));
#endif
})";

// The sky is a grid over the screen, coloured at its points: far cheaper than a gradient for each pixel.
constexpr const char* kSkyVertex = R"(
uniform mat4 clipToRay;
uniform vec4 zenith, sky, horizon, sunGlow, toSun;
out vec4 tint;
const ivec2 kCells = ivec2(6, 32);
const ivec2 kCorners[6] = ivec2[](ivec2(0, 0), ivec2(0, 1), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(1, 0));

void main() {
  int cell = gl_VertexID / 6;
  vec2 point = vec2(ivec2(cell % kCells.x, cell / kCells.x) + kCorners[gl_VertexID % 6]) / vec2(kCells) * 2.0 - 1.0;
  gl_Position = vec4(point, 1.0, 1.0);
  vec3 ray = normalize((clipToRay * vec4(point, 1.0, 1.0)).xyz);
  float height = clamp(ray.y / zenith.a, 0.0, 1.0);
  vec3 color = mix(mix(horizon.rgb, sky.rgb, smoothstep(0.0, 0.5, height)), zenith.rgb, smoothstep(0.3, 1.0, height));
  float nearSun = pow(max(dot(ray, toSun.xyz), 0.0), 6.0) * smoothstep(0.0, 0.08, ray.y);
  tint = vec4(color + sunGlow.rgb * sunGlow.a * nearSun, 1.0);
})";

// The colour is blended between the grid's points by interpolation alone.
constexpr const char* kSkyFragment = R"(
in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

// `worldToClip` here also includes the caster's own matrix, as ShadowMap::Update multiplies it in,
// so positions are the mesh's own. A z of 2 with a w of 1 lies beyond the far plane and is
// clipped.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 surface;
uniform mat4 worldToClip;
// Whatever glows fully (lamps, the moon, a painted backdrop) is put out of sight and casts nothing.
void main() { gl_Position = surface.x < 1.0 ? worldToClip * vec4(position, 1.0) : vec4(0.0, 0.0, 2.0, 1.0); })";

// Depth is written without any output, and the shadow map has no colour buffer.
constexpr const char* kDepthFragment = "void main() {}";

// In the order of Shaders::Kind, and of the bits of Shaders::Feature.
constexpr const char* kSources[][2] = {{kMeshVertex, kMeshFragment},
                                       {kPaintVertex, kPaintFragment},
                                       {kSkyVertex, kSkyFragment},
                                       {kDepthVertex, kDepthFragment}};
// The name at index n belongs to bit n: ICE is at 2, and kIce is 1 << 2.
constexpr const char* kFeatureNames[] = {"SKINNED",  "SHADOWED", "ICE",       "LIQUID",
                                         "ADDITIVE", "GREY",     "SPOTLIGHT", "CRACKS"};

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char problem[512] = "";
  glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
  glAttachShader(program, shader);
  // The shader is only marked for deletion while attached, and goes with its program. Status and
  // log are read before this.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("the graphics driver rejects a shader: ") + problem);
}

GLuint Link(Shaders::Kind kind, unsigned features) {
  // GLSL wants #version on the first line, and fragment shaders have no default precision for
  // floats. Both stages get the same head, so that their outputs and inputs match. Features of 5,
  // bits 0 and 2, define SKINNED and ICE.
  std::string head = "#version 300 es\nprecision highp float;\n";
  for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
    if (features >> bit & 1) head += std::string("#define ") + kFeatureNames[bit] + "\n";
  }
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, head + kSources[static_cast<int>(kind)][0]);
  Attach(program, GL_FRAGMENT_SHADER, head + kSources[static_cast<int>(kind)][1]);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver cannot link a shader");
  return program;
}

}  // namespace

GLint Program::Uniform(std::string_view name) {
  const auto [entry, isNew] = uniforms_.try_emplace(name);
  // The map keeps the view and not a copy, and OpenGL reads up to a closing zero; a literal
  // satisfies both. A missing uniform's -1 is remembered too, so the driver is asked once for each
  // name.
  if (isNew) entry->second = glGetUniformLocation(id_, name.data());
  return entry->second;
}

Program& Shaders::Use(Kind kind, unsigned features) {
  auto entry = programs_.find({kind, features});
  if (entry == programs_.end())
    entry = programs_.emplace(std::pair(kind, features), Link(kind, features)).first;
  // Uniforms are set on the current program, so this has to come before any Set.
  glUseProgram(entry->second.id());
  return entry->second;
}

}  // namespace engine
