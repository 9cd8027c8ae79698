/*
 * Finds content files in an ordered list of folders, builds assets from them through builders
 * registered by file ending, and keeps the results for sharing. A load goes from the cache to Read
 * and then to the builder, which may itself load further assets. Failures end in LoadAny as a log
 * entry, a call to the listener and a null result. ReleaseUnused ages the cache by real time.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/parameters.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Longer than a battle, so that going from one level to the next reloads nothing that both use.
constexpr float kKeepUnusedSeconds = 180;

// A static inside the function exists from its first use, so source files can register during
// static initialisation in whatever order they run. The keys are views, so the text of an
// extension must outlive the map.
std::map<std::string_view, Assets::Builder>& Builders() {
  static std::map<std::string_view, Assets::Builder> builders;
  return builders;
}

// Only a whole ".." piece is refused, so "a..b" passes. A zero byte would cut the path short when
// it reaches the system, which would then open another name than the one checked.
bool StaysInside(const std::string& name) {
  const auto pieces = Split(name, '/');
  return name.find('\0') == name.npos && std::ranges::find(pieces, "..") == pieces.end();
}

}  // namespace

Asset<TextAsset> TextAsset::FromFile(const AssetFile& file) {
  return std::make_shared<TextAsset>(TextAsset{file.bytes});
}
REGISTER_ASSET(TextAsset);

Assets::Assets(std::vector<std::string> folders) : folders_(std::move(folders)) {}

bool Assets::Register(std::string_view extension, Builder builder) {
  // The first builder for an extension stays; a second registration changes nothing and returns
  // false.
  return Builders().emplace(extension, builder).second;
}

std::optional<std::string> Assets::Locate(const std::string& name) const {
  if (!StaysInside(name)) return std::nullopt;
  for (const std::string& folder : folders_) {
    std::string file = folder + '/' + name;
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::Read(const std::string& name) const {
  const auto file = Locate(name);
  if (!file) return std::nullopt;
  std::ifstream stream(*file, std::ios::binary);
  if (!stream) throw ContentError({std::make_shared<std::string>(name), 1}, "cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view extension) const {
  // The set sorts, and merges a path that several folders hold.
  std::set<std::string> paths;
  for (const std::string& folder : folders_) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
      const std::string name = entry.path().lexically_relative(folder).generic_string();
      if (name.ends_with(extension)) paths.insert(name.substr(0, name.size() - extension.size()));
    }
  }
  return {paths.begin(), paths.end()};
}

std::shared_ptr<const Element> Assets::LoadXml(const std::string& name) {
  if (const auto found = xml_.find(name); found != xml_.end()) return found->second;
  const auto bytes = Read(name);
  if (!bytes) return nullptr;
  auto root = std::make_shared<const Element>(Element::Parse(*bytes, name));
  return xml_[name] = std::move(root);
}

Element Assets::ParseWithDefaults(const AssetFile& file) {
  Element root = Element::Parse(file.bytes, file.name);
  ApplyParameters(root);
  return root;
}

void Assets::TellBroken(const std::string& name, const std::exception& error) const {
  // The file at fault may be another than the one being loaded, so the mistake's own place comes
  // first.
  if (const auto* mistake = dynamic_cast<const ContentError*>(&error); mistake && mistake->where.file) {
    on_broken_(*mistake->where.file, mistake->where.line, mistake->problem);
  } else {
    on_broken_(name, 0, error.what());
  }
}

std::shared_ptr<const void> Assets::LoadAny(std::string_view path, std::string_view extension,
                                            Builder builder) {
  const std::string name = std::string(path).append(extension);
  if (const auto found = cache_.find(name); found != cache_.end()) {
    found->second.lastUse = Time::RealNow();
    return found->second.asset;
  }
  // Holds the names whose builders are still running. If a loads b and b loads a, the second
  // request for a ends here instead of recursing forever.
  if (std::ranges::find(loading_, name) != loading_.end()) {
    Log::Error(name + ":1: refers back to itself");
    return nullptr;
  }

  std::shared_ptr<const void> asset;
  loading_.push_back(name);
  try {
    if (auto bytes = Read(name)) asset = builder({std::string(path), name, std::move(*bytes)});
  } catch (const std::exception& error) {
    LogFailure("loading " + name, error);
    if (on_broken_) TellBroken(name, error);
  }
  loading_.pop_back();
  // Failures are not cached, so the next request reads the file again.
  if (asset) cache_[name] = {asset, Time::RealNow()};
  return asset;
}

void Assets::ReleaseUnused() {
  const float now = Time::RealNow();
  for (auto& [name, entry] : cache_) {
    // A count above 1 means a holder besides the cache. That may be another cached asset, so a
    // part starts to age only once its owner is gone.
    if (entry.asset.use_count() > 1) entry.lastUse = now;
  }
  const auto isStale = [now](const auto& item) { return now - item.second.lastUse > kKeepUnusedSeconds; };
  std::erase_if(cache_, isStale);
  xml_.clear();
}

int Assets::CheckAll() {
  int mistakes = 0;
  for (const auto& [extension, builder] : Builders()) {
    // A path found in several folders is tried once, in the copy that Locate prefers.
    for (const std::string& path : List(extension)) mistakes += LoadAny(path, extension, builder) ? 0 : 1;
  }
  return mistakes;
}

std::string ShippedContentFolder() {
  std::error_code ignored;
  // Linux links this path to the running program, so "/opt/game/run" gives "/opt/game/content". If
  // the link cannot be read, the result is the relative "content".
  return fs::read_symlink("/proc/self/exe", ignored).replace_filename("content").string();
}

}  // namespace engine
