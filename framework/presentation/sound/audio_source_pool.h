/*
 * Makes a source by adding a component to one fixed node and unmakes it by destroying that
 * component; borrowing and returning are left to the base pool.
 */
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "framework/core/pool/pool.h"

namespace vantrobe {

// Audio source components on one node, kept for reuse.
class AudioSourcePool : public Pool<AudioSource, Handle<AudioSource>> {
 public:
  AudioSourcePool(NodeRef node, int cap) : Pool(cap), attach_obj_(node) {}

  std::string GetStateStr() const {
    return FormatText("cap: {0} pool: {1}  total_create: {2} outside: {3}", cap(), pool_size(), exist_count(),
                      not_recycle_count());
  }

 private:
  // Adds a new component each time, so overlapping sounds get separate sources.
  Handle<AudioSource> OnCreate() override { return attach_obj_->Add<AudioSource>(); }
  void OnDestroy(const Handle<AudioSource>& source) override { source->Destroy(); }

  NodeRef attach_obj_;
};

}  // namespace vantrobe
