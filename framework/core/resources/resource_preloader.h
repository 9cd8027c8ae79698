#pragma once

#include <memory>
#include <vector>

#include "framework/core/config/ab_asset.h"
#include "framework/core/resources/resource_loader.h"

namespace vantrobe {

// Warms the asset cache with a list of templates, last first and one at a time. Its owner ticks it.
class ResourcePreloader {
 public:
  explicit ResourcePreloader(std::shared_ptr<IResourceLoader> loader) : loader_(std::move(loader)) {}

  bool isDone() const { return is_done_; }
  // 0 to 1.
  float Progress() const { return progress_; }

  void Preload(const std::vector<ABAsset>& assets);
  void Tick();

 private:
  void LoadNext();

  bool is_done_ = true;
  float progress_ = 0;
  std::shared_ptr<IResourceLoader> loader_;
  std::vector<ABAsset> wait_loading_res_;
  std::shared_ptr<const LoadRequest> loading_req_;
  int loaded_count_ = 0;
  int total_load_count_ = 0;
};

}  // namespace vantrobe
