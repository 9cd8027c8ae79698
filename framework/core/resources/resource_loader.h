#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "framework/base.h"

namespace vantrobe {

// "folder/name".
std::string AssetPath(std::string_view abname, std::string_view asset);

// A load that finishes in a later frame.
struct LoadRequest {
  float progress = 0;  // 0 to 1
  bool isDone = false;
};

class IResourceLoader {
 public:
  virtual ~IResourceLoader() = default;

  // None when there is no such asset.
  template <class T>
  Asset<T> LoadAsset(std::string_view abname, std::string_view asset) {
    const TypedLoad load = [](std::string_view path) -> Asset<void> {
      // Sounds live in banks rather than in files of their own, and know how to find themselves.
      if constexpr (requires { T::Load(path); }) {
        return T::Load(path);
      } else {
        return Assets::Load<T>(path);
      }
    };
    return std::static_pointer_cast<const T>(LoadAny(abname, asset, load));
  }
  // Brings a template into the cache.
  virtual std::shared_ptr<const LoadRequest> LoadAssetAsync(std::string_view ab, std::string_view asset) = 0;
  virtual void UnloadUnusedAsset() = 0;

 protected:
  // Stands in for the asset's type, as a template cannot be virtual.
  using TypedLoad = Asset<void> (*)(std::string_view path);
  virtual Asset<void> LoadAny(std::string_view abname, std::string_view asset, TypedLoad load) = 0;
};

// Loads from the content folder.
class ResourceLoader : public IResourceLoader {
 public:
  // With `showProfile`, a slow load logs a warning.
  explicit ResourceLoader(bool showProfile = false) : is_show_profile_(showProfile) {}

  std::shared_ptr<const LoadRequest> LoadAssetAsync(std::string_view ab, std::string_view asset) override;
  void UnloadUnusedAsset() override;

 protected:
  Asset<void> LoadAny(std::string_view abname, std::string_view asset, TypedLoad load) override;

 private:
  bool is_show_profile_;
};

}  // namespace vantrobe
