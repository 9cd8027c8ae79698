#pragma once

#include <memory>
#include <string_view>

#include "framework/core/config/ab_asset.h"
#include "framework/core/resources/resource_loader.h"
#include "framework/core/resources/version_info.h"
#include "framework/core/singleton.h"

namespace engine {
struct AnimationClip;
class AudioClip;
class Sprite;
}  // namespace engine

namespace vantrobe {

// Loads every asset that the game names by folder and name. A missing asset gives none; templates, sounds
// and animation clips also log an error.
class ResourceManager : public Singleton<ResourceManager> {
 public:
  // Must come before any load: Init(std::make_shared<ResourceLoader>()).
  void Init(std::shared_ptr<IResourceLoader> loader) { resource_loader_ = std::move(loader); }

  template <class T>
  Asset<T> LoadAsset(std::string_view abname, std::string_view asset) {
    return Loader().LoadAsset<T>(abname, asset);
  }
  template <class T>
  Asset<T> LoadAsset(const ABAsset& asset) {
    return LoadAsset<T>(asset.ab, asset.prefab);
  }
  Asset<TextAsset> LoadTextAsset(std::string_view abname, std::string_view asset);
  Asset<Sprite> LoadSprite(std::string_view abname, std::string_view asset);
  Asset<AudioClip> GetAudioClip(std::string_view abname, std::string_view prefab);
  // The first clip of that animation file.
  Asset<AnimationClip> GetAnimationClip(std::string_view abname, std::string_view prefab);

  // A copy of a template at its parent's origin, unturned and unscaled whatever the template says.
  NodeRef Instantiate(std::string_view abname, std::string_view prefab, NodeRef parent = {});
  NodeRef Instantiate(const ABAsset& asset, NodeRef parent = {}) {
    return Instantiate(asset.ab, asset.prefab, parent);
  }
  // Resets the node's local position, rotation and scale.
  static void Identify(NodeRef node);

  void UnloadUnusedAsset();

  VersionInfo versions;

 private:
  IResourceLoader& Loader() const;

  std::shared_ptr<IResourceLoader> resource_loader_;
};

}  // namespace vantrobe
