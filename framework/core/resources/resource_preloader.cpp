/*
 * Works through a queue of assets with one request in flight: LoadNext starts a request, and Tick
 * watches it and calls LoadNext again when it is done.
 */
#include "framework/core/resources/resource_preloader.h"

#include "engine/core/log.h"
#include "framework/core/text/format_text.h"

namespace vantrobe {

void ResourcePreloader::Preload(const std::vector<ABAsset>& assets) {
  wait_loading_res_.insert(wait_loading_res_.end(), assets.begin(), assets.end());
  is_done_ = false;
  progress_ = 0;
  loaded_count_ = 0;
  // Entries left from an earlier call may still be queued, so the queue is counted and not
  // `assets`.
  total_load_count_ = static_cast<int>(wait_loading_res_.size());
  LoadNext();
}

void ResourcePreloader::Tick() {
  if (is_done_ || !loading_req_) return;
  // With 4 assets, 1 finished and the next half done, this is (1 + 0.5) / 4 = 0.375.
  progress_ =
      (static_cast<float>(loaded_count_) + loading_req_->progress) / static_cast<float>(total_load_count_);
  if (!loading_req_->isDone) return;
  ++loaded_count_;
  LoadNext();
  Log::Message("==============tmp: preload progress " + ToText(progress_));
}

void ResourcePreloader::LoadNext() {
  if (wait_loading_res_.empty()) {
    is_done_ = true;
    return Log::Message("==============tmp: preload Done");
  }
  const ABAsset asset = std::move(wait_loading_res_.back());
  wait_loading_res_.pop_back();
  loading_req_ = loader_->LoadAssetAsync(asset.ab, asset.prefab);
  Log::Message("==============tmp: preload " + asset.ab + asset.prefab);
}

}  // namespace vantrobe
