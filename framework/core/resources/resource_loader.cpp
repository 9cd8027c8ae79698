/*
 * Joins bundle and asset names into one path and loads by it, either at once, with optional
 * timing, or later from a timer.
 */
#include "framework/core/resources/resource_loader.h"

#include "engine/core/log.h"
#include "engine/motion/timer.h"
#include "engine/scene/template.h"
#include "framework/core/text/format_text.h"
#include "framework/core/time/stop_watch.h"

namespace vantrobe {
namespace {

constexpr double kSlowLoadMs = 10;

}  // namespace

std::string AssetPath(std::string_view abname, std::string_view asset) {
  // "ui" and "ui/" both give "ui/Button" for the asset "Button"; an empty bundle name gives
  // "/Button".
  return std::string(abname).append(abname.ends_with('/') ? "" : "/").append(asset);
}

Asset<void> ResourceLoader::LoadAny(std::string_view abname, std::string_view asset, TypedLoad load) {
  if (!is_show_profile_) return load(AssetPath(abname, asset));
  StopWatch::global().Start();
  Asset<void> loaded = load(AssetPath(abname, asset));
  const double ms = StopWatch::global().PassedMs();
  if (ms > kSlowLoadMs) Log::Warning(FormatText("====load asset {0}/{1} use: {2}", abname, asset, ms));
  return loaded;
}

std::shared_ptr<const LoadRequest> ResourceLoader::LoadAssetAsync(std::string_view ab,
                                                                  std::string_view asset) {
  const auto request = std::make_shared<LoadRequest>();
  // The request is shared with the callback, so it can still be filled in if the caller lets go of
  // it. The path is built now because the string views may be invalid when the timer fires.
  const auto load = [request, path = AssetPath(ab, asset)] {
    Assets::Load<Template>(path);
    *request = {.progress = 1, .isDone = true};
  };
  Timer::After(0, load, Clock::Real);
  return request;
}

void ResourceLoader::UnloadUnusedAsset() { Assets::Get().ReleaseUnused(); }

}  // namespace vantrobe
