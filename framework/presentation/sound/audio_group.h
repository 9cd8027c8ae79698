#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "framework/presentation/sound/audio_config.h"
#include "framework/presentation/sound/playing_sound.h"

namespace vantrobe {

class AudioSourcePool;

// The sources that play one sound id on one node, within the limits of its row.
class AudioGroup : public Component {
  COMPONENT(AudioGroup)

 public:
  void Init(int id, const AudioConfig& config, std::shared_ptr<AudioSourcePool> pool);

  // Empty when `Max` or `MinInterval` refuses the start.
  PlayingSound PlayAudio();
  void Stop();
  void SetMute(bool isMute);
  // Gives finished sources back. Those of a looping row stay, and keep counting toward `Max`.
  void RecycleCheck();
  void PrintPoolState() const {}

  bool IsPlaying() const;
  int ID() const { return id_; }
  int AudioID() const { return config_.ID; }
  bool is_music() const { return config_.IsMusic; }
  const AudioConfig& config() const { return config_; }
  const std::shared_ptr<AudioSourcePool>& pool() const { return pool_; }

 private:
  void OnUpdate() override { RecycleCheck(); }
  void OnDestroyed() override;
  bool AcceptStart();

  AudioConfig config_;
  int id_ = 0;
  float last_play_time_ = 0;  // real time
  // Each is the lease behind one PlayingSound.
  std::vector<std::shared_ptr<Handle<AudioSource>>> playing_sources_;
  bool is_mute_ = false;
  std::shared_ptr<AudioSourcePool> pool_;
};

}  // namespace vantrobe
