#pragma once

#include <string_view>

#include "framework/base.h"
#include "framework/core/config/ab_asset.h"

namespace vantrobe {

class NodePool;

// One NodePool for each template, all under one root node. Do not rename a pooled node: its name leads
// back to its pool.
class PoolManager {
 public:
  static PoolManager& Instance();

  // Start-up sets it; otherwise the first pool makes "PoolRoot" in the boot scene.
  static inline NodeRef pool_root;

  // The pool lives until it is cleared.
  static NodePool& GetOrCreatePool(std::string_view abname, std::string_view name);

  // An instance, or none (logged) when the template is missing. Under a parent it sits at the parent's
  // origin; without one it stays under its pool's node, placed as its last user left it.
  static NodeRef GetOrCreate(std::string_view abname, std::string_view name, NodeRef parent = {});
  static NodeRef GetOrCreate(const ABAsset& asset, NodeRef parent = {}) {
    return GetOrCreate(asset.ab, asset.prefab, parent);
  }
  // From an existing pool only.
  static NodeRef GetOrCreate(std::string_view key);

  // None or a destroyed node is ignored; a node of no pool is destroyed.
  static void Recycle(NodeRef node);

  // Destroys pools with their nodes and forgets them.
  static void Clear();
  static void Clear(std::string_view key);
};

}  // namespace vantrobe
