#pragma once

#include <memory>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/presentation/sound/playing_sound.h"

namespace vantrobe {

class AudioGroup;
class AudioSourcePool;
struct AudioConfig;
template <class T>
class ConfigParser;

// Plays the rows of the sound table by id. The two switches may be set before Init.
class AudioSystem : public Singleton<AudioSystem> {
 public:
  // The table must outlive the system's use.
  void Init(const ConfigParser<AudioConfig>& configs);
  void Tick() {}

  // A sound without a place; it stops the row's exclusive groups first.
  PlayingSound PlayAudio(int confid);
  // A sound that ends when its node is hidden or destroyed.
  PlayingSound PlayAudio(NodeRef node, int confid);

  void EnableMusic(bool is_enable);
  void EnableSoundEffect(bool is_enable);
  bool isMusicOn() const { return is_music_on_; }
  bool isEffectOn() const { return is_effect_on_; }

  // Whether a sound of that row plays, with or without a place.
  bool IsPlaying(int confid) const;
  Handle<AudioGroup> GetAudioGroup(int confid, bool is_create);
  Handle<AudioGroup> CreateAudioGroup(NodeRef node, const AudioConfig& conf,
                                      std::shared_ptr<AudioSourcePool> pool, bool isGlobal);
  void RemoveGroup(int id);

 private:
  const AudioConfig* FindRow(int confid) const;
  void ApplySwitch(AudioGroup& group) const;
  void ApplySwitches() const;

  int next_id_ = 1;
  const ConfigParser<AudioConfig>* audio_configs_ = nullptr;
  NodeRef audio_root_;
  std::shared_ptr<AudioSourcePool> global_source_pool_;
  std::vector<Handle<AudioGroup>> audio_groups_, object_groups_;
  bool is_music_on_ = true, is_effect_on_ = true;
};

}  // namespace vantrobe
