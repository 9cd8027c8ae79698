/*
 * Fetches typed assets by folder and name through one loader that can be swapped, and places
 * copies of templates in the scene. The typed getters end in LoadAsset and so in Loader, which
 * throws until Init has supplied a loader.
 */
#include "framework/core/resources/resource_manager.h"

#include <stdexcept>

#include "engine/animation/animation_set.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

Asset<TextAsset> ResourceManager::LoadTextAsset(std::string_view abname, std::string_view asset) {
  return LoadAsset<TextAsset>(abname, asset);
}

Asset<Sprite> ResourceManager::LoadSprite(std::string_view abname, std::string_view asset) {
  return LoadAsset<Sprite>(abname, asset);
}

// The error names only the asset and not its folder; the null clip is still returned, so callers
// must test it.
Asset<AudioClip> ResourceManager::GetAudioClip(std::string_view abname, std::string_view prefab) {
  Asset<AudioClip> clip = LoadAsset<AudioClip>(abname, prefab);
  if (!clip) Log::Error(FormatText("load audio clip failed by name {0}", prefab));
  return clip;
}

// An animation asset is a set of clips, so a set that loads but is empty ends like a missing one,
// with an error and null.
Asset<AnimationClip> ResourceManager::GetAnimationClip(std::string_view abname, std::string_view prefab) {
  const Asset<AnimationSet> set = LoadAsset<AnimationSet>(abname, prefab);
  if (set && !set->clips.empty()) return set->clips.front();
  Log::Error(FormatText("load animation clip failed by name {0}", prefab));
  return nullptr;
}

NodeRef ResourceManager::Instantiate(std::string_view abname, std::string_view prefab, NodeRef parent) {
  const Asset<Template> source = LoadAsset<Template>(abname, prefab);
  if (!source) {
    Log::Error(FormatText("not find asset abname={0} prefab_name={1}", abname, prefab));
    return {};
  }
  // The copy gets its parent first, because the values that Identify resets are local to that
  // parent.
  const NodeRef node = source->Instantiate(parent);
  Identify(node);
  return node;
}

// The node is used without a test, so it must not be null.
void ResourceManager::Identify(NodeRef node) {
  node->SetLocalPosition(Vec3(0));
  node->SetLocalRotation(Quat());
  node->SetLocalScale(Vec3(1));
}

void ResourceManager::UnloadUnusedAsset() {
  Log::Message("==============tmp: on unload unused asset!");
  Loader().UnloadUnusedAsset();
}

IResourceLoader& ResourceManager::Loader() const {
  if (!resource_loader_) throw std::logic_error("ResourceManager::Init must come before any load");
  return *resource_loader_;
}

}  // namespace vantrobe
