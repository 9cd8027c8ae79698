#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/math.h"
#include "framework/base.h"

namespace vantrobe {

struct TimeSpan;

// A label for a field in authoring tools. It has no effect at run time.
struct InspectorNameAttribute {
  std::string NewName;
};

namespace Utils {

inline constexpr float kFloatTolerance = 1e-5f;

// The bounds may come in either order, and both are included.
inline float Clamp(float v, float min, float max) {
  return std::clamp(v, std::min(min, max), std::max(min, max));
}
inline int Clamp(int target, int min, int max) {
  return std::clamp(target, std::min(min, max), std::max(min, max));
}
inline bool IsInRange(int target, int min, int max) { return Clamp(target, min, max) == target; }

inline bool FloatEqual(float a, float b) { return std::abs(a - b) < kFloatTolerance; }
inline bool Vector2Equal(const Vec2& one, const Vec2& two) {
  return FloatEqual(one.x, two.x) && FloatEqual(one.y, two.y);
}
inline bool Vector3Equal(const Vec3& one, const Vec3& two) {
  return Vector2Equal(one, two) && FloatEqual(one.z, two.z);
}

// A value outside the range jumps to its other end.
inline float Wrap(float v, float min, float max) { return v < min ? max : v > max ? min : v; }
inline void Swap(int& a, int& b) { std::swap(a, b); }
// Mind the names: the first gives degrees for radians, the second radians for degrees.
inline float AngleFromDegree(float x) { return x * 180 / kPi; }
inline float DegreeFromAngle(float x) { return x * kPi / 180; }

template <class List>
bool IsValidIndex(int index, const List& list) {
  return index >= 0 && index < std::ssize(list);
}

template <class T>
bool ListEqual(const std::vector<T>& a, const std::vector<T>& b) {
  return a == b;
}

// Not a uniform shuffle: a draw of 0 exchanges nothing.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (T& item : list) {
    if (const int other = Random::Range(0, static_cast<int>(list.size()))) std::swap(item, list[other]);
  }
}

// Both 0 for an empty list.
void GetMinAndMax(const std::vector<int>& list, int& min, int& max);
// "1,2,3"; a missing piece is 0 and a bad one throws.
Vec3 ParseVector3(std::string_view text);
// With leading zeros up to `fix_len` digits.
std::string FixLenNum(int num, int fix_len);

int64_t TotalSeconds();
TimeSpan TimeSpanFromSeconds(int64_t totalSecs);

// Lower-case hexadecimal.
std::string MD5(std::string_view source);
std::string MD5file(const std::string& path);
std::string MD5file(std::istream& stream);
std::string BytesToString(std::string_view bytes);

// Copies every file below `sourcedir` to the same place below `destdir`, then empties `sourcedir`. A copy
// that fails throws before anything is deleted.
void MoveDirFile(const std::string& sourcedir, const std::string& destdir, bool overwrite);

// The folder of the packaged content (twice), and that of the player's data.
std::string GenerateABPath();
std::string AppContentPath();
std::string PersistentDataPath();

}  // namespace Utils
}  // namespace vantrobe
