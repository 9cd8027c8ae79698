#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/element.h"
#include "engine/core/service.h"

namespace engine {

// Loaded assets are shared and never change.
template <class T>
using Asset = std::shared_ptr<const T>;

// A content file as handed to an asset's loader.
struct AssetFile {
  std::string path;  // "UI/Icon/coin"
  std::string name;  // "UI/Icon/coin.svg", for messages
  std::string bytes;
};

// An asset type names its file ending and has one of two loaders, which throw ContentError:
//   static constexpr std::string_view kExtension = ".mesh";
//   static Asset<T> FromElement(const Element&);  // XML, parameters applied; may also be written inline
//   static Asset<T> FromFile(const AssetFile&);   // anything else
// REGISTER_ASSET(T) in its source file lets CheckAll find it.
template <class T>
concept XmlAsset = requires(const Element& element) {
  T::FromElement(element);
};

struct TextAsset {
  static constexpr std::string_view kExtension = ".txt";
  static Asset<TextAsset> FromFile(const AssetFile& file);
  std::string text;
};

// Finds content by path (no file ending, '/' between folders) and caches what it has loaded.
class Assets : public Service<Assets> {
 public:
  // Earlier folders take the place of later ones.
  explicit Assets(std::vector<std::string> folders);

  // Null when there is no such file; also null, with the mistake logged, when it is broken.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(Get().LoadAny(path, T::kExtension, &Build<T>));
  }
  // Whether it is in the cache, so that a Load would build nothing.
  template <class T>
  static bool IsLoaded(std::string_view path) {
    return Get().cache_.contains(std::string(path).append(T::kExtension));
  }
  template <class T>
  static bool Exists(std::string_view path) {
    return Get().Locate(std::string(path).append(T::kExtension)).has_value();
  }

  // The parsed XML of a file (`name` with its ending), for formats in which one file builds on another.
  // Null when missing; throws ContentError when malformed.
  std::shared_ptr<const Element> LoadXml(const std::string& name);
  // The file's place on disk. None for a name that leaves the content folders.
  std::optional<std::string> Locate(const std::string& name) const;
  // The paths of all files with this ending, sorted.
  std::vector<std::string> List(std::string_view extension) const;

  // Forgets assets that nothing references. Recently used ones stay, as the next level will want them.
  void ReleaseUnused();
  // Loads every file of every registered type, logs each mistake and returns their number.
  int CheckAll();

  // Told of each file that fails to load for a mistake in it, with the file and line at which to mend it
  // (the line is 0 when the mistake has none), besides the log.
  using BrokenListener = std::function<void(std::string_view file, int line, std::string_view problem)>;
  void SetBrokenListener(BrokenListener listener) { on_broken_ = std::move(listener); }

  using Builder = std::shared_ptr<const void> (*)(const AssetFile&);
  static bool Register(std::string_view extension, Builder builder);
  template <class T>
  static std::shared_ptr<const void> Build(const AssetFile& file) {
    if constexpr (XmlAsset<T>) {
      return T::FromElement(ParseWithDefaults(file));
    } else {
      return T::FromFile(file);
    }
  }

 private:
  struct Entry {
    std::shared_ptr<const void> asset;
    float lastUse = 0;
  };

  static Element ParseWithDefaults(const AssetFile& file);
  std::shared_ptr<const void> LoadAny(std::string_view path, std::string_view extension, Builder builder);
  std::optional<std::string> Read(const std::string& name) const;
  void TellBroken(const std::string& name, const std::exception& error) const;

  std::vector<std::string> folders_;
  std::map<std::string, Entry> cache_;
  std::map<std::string, std::shared_ptr<const Element>> xml_;
  std::vector<std::string> loading_;
  BrokenListener on_broken_;
};

// The content folder that belongs to this program, found from the program's own place.
std::string ShippedContentFolder();

}  // namespace engine

#define REGISTER_ASSET(Type)              \
  static const bool k##Type##Registered = \
      ::engine::Assets::Register(Type::kExtension, &::engine::Assets::Build<Type>)
