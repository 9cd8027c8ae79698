/*
 * Holds stateless helpers for lists, text, digests and folders. The MD5 functions all end in
 * Md5Hex, the file forms after reading the rest of the stream into memory. The folder paths are
 * passed on from the functions that know them.
 */
#include "framework/core/util/utils.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/storage/cipher.h"
#include "engine/storage/preferences.h"
#include "framework/core/text/format_text.h"
#include "framework/core/text/read_text.h"
#include "framework/core/time/time_helper.h"

namespace vantrobe::Utils {

void GetMinAndMax(const std::vector<int>& list, int& min, int& max) {
  min = list.empty() ? 0 : *std::min_element(list.begin(), list.end());
  max = list.empty() ? 0 : *std::max_element(list.begin(), list.end());
}

Vec3 ParseVector3(std::string_view text) {
  const auto pieces = Split(text, ',');
  Vec3 vector(0);
  // Pieces after the third are not parsed, so "1,2,3,x" gives (1, 2, 3), and "1,2" gives (1, 2,
  // 0).
  for (int axis = 0; axis < Vec3::length() && axis < std::ssize(pieces); ++axis)
    vector[axis] = RequireFloat(pieces[axis]);
  return vector;
}

std::string FixLenNum(int num, int fix_len) {
  if (fix_len <= 0) return {};
  // Widened first, because the magnitude of the lowest int does not fit in an int. Padding only
  // adds: 7 at length 3 gives "007", while 12345 stays whole.
  const int digits = static_cast<int>(ToText(std::abs(int64_t{num})).size());
  return std::string(std::max(fix_len - digits, 0), '0') + ToText(num);
}

int64_t TotalSeconds() { return TimeHelper::DateLocalTimeToLong(); }

TimeSpan TimeSpanFromSeconds(int64_t totalSecs) { return {totalSecs * TimeSpan::kSecond}; }

std::string MD5(std::string_view source) { return Md5Hex(source); }

std::string MD5file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return MD5file(file);
}

std::string MD5file(std::istream& stream) {
  try {
    // Opening a missing file does not throw but leaves the stream failed, which this check turns
    // into an error. It is thrown inside the try so that it gets the same prefix as the others.
    if (!stream) throw std::runtime_error("the file cannot be read");
    return Md5Hex(std::string(std::istreambuf_iterator<char>(stream), {}));
  } catch (const std::exception& failure) {
    throw std::runtime_error(std::string("MD5file() fail, error:") + failure.what());
  }
}

std::string BytesToString(std::string_view bytes) {
  std::string text;
  // The unsigned type keeps bytes from 0x80 up from turning negative, and the fixed width keeps
  // leading zeros: 0x0a and 0xff give "0aff".
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

void MoveDirFile(const std::string& sourcedir, const std::string& destdir, bool overwrite) {
  namespace fs = std::filesystem;
  // Emptying the source would otherwise take the copies with it.
  const fs::path way = fs::relative(destdir, sourcedir);
  // For source "a", the destination "a/b" gives "b" and "a" itself gives ".", and both are
  // refused; "c" gives "../c" and passes. An empty path means that no relative way exists.
  if (way.empty() || *way.begin() != "..") throw std::invalid_argument(destdir + " lies within " + sourcedir);

  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourcedir)) {
    // Folders are made only for the files in them, so empty ones are not carried over.
    if (entry.is_directory()) continue;
    const fs::path target = destdir / entry.path().lexically_relative(sourcedir);
    fs::create_directories(target.parent_path());
    // Without `overwrite`, a file already at the target throws. Copies made until then stay, and
    // the source is still whole.
    fs::copy_file(entry, target, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
  }
  fs::remove_all(sourcedir);
  fs::create_directories(sourcedir);
}

std::string GenerateABPath() { return ShippedContentFolder(); }

std::string AppContentPath() { return ShippedContentFolder(); }

std::string PersistentDataPath() { return UserSaveFolder(); }

}  // namespace vantrobe::Utils
