/*
 * Finds or creates the AudioGroup for a sound id and lets it do the playing. Groups without a
 * place sit on one root node and share one pool; groups on other nodes are kept in a second list
 * and share a pool per node. Both lists are walked when a switch changes or when someone asks
 * whether a sound plays. Init has to come before the first sound, since without a table no row is
 * found.
 */
#include "framework/presentation/sound/audio_system.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "framework/core/config/config_parser.h"
#include "framework/core/log/log_system.h"
#include "framework/presentation/sound/audio_group.h"
#include "framework/presentation/sound/audio_source_pool.h"

namespace vantrobe {
namespace {

// Free sources kept for reuse.
constexpr int kGlobalPoolCap = 8;
constexpr int kNodePoolCap = 3;

// Empty when no group plays that id. The handles are used untested, so the list must hold live
// groups only.
Handle<AudioGroup> GroupOf(const std::vector<Handle<AudioGroup>>& groups, int confid) {
  for (const Handle<AudioGroup>& group : groups) {
    if (group->AudioID() == confid) return group;
  }
  return {};
}

}  // namespace

void AudioSystem::Init(const ConfigParser<AudioConfig>& configs) {
  audio_configs_ = &configs;
  audio_root_ = Node::Create("GlobalAudioSource");
  World::Get().BootScene()->Take(*audio_root_);
  global_source_pool_ = std::make_shared<AudioSourcePool>(audio_root_, kGlobalPoolCap);
  audio_groups_.clear();
}

const AudioConfig* AudioSystem::FindRow(int confid) const {
  return audio_configs_ ? audio_configs_->GetData(confid) : nullptr;
}

PlayingSound AudioSystem::PlayAudio(int confid) {
  // An unknown id ends here, before any other sound is stopped.
  const Handle<AudioGroup> group = GetAudioGroup(confid, true);
  if (!group) return {};
  for (int excluded : group->config().ExclusiveGroups) {
    // Looked up without creating: a group that does not exist has nothing to stop.
    if (const auto other = GetAudioGroup(excluded, false)) other->Stop();
  }
  return group->PlayAudio();
}

PlayingSound AudioSystem::PlayAudio(NodeRef node, int confid) {
  const AudioConfig* row = FindRow(confid);
  if (!row) return {};
  const auto groups = node->GetAll<AudioGroup>();
  if (const auto group = GroupOf(groups, confid)) return group->PlayAudio();
  // The first group brings the pool, and later groups on the node reuse it. Two sound ids on one
  // node thus share a single cap of 3.
  auto pool = groups.empty() ? std::make_shared<AudioSourcePool>(node, kNodePoolCap) : groups.front()->pool();
  return CreateAudioGroup(node, *row, std::move(pool), false)->PlayAudio();
}

bool AudioSystem::IsPlaying(int confid) const {
  // The handle is tested first because a group can go away together with its node.
  const auto plays = [confid](const Handle<AudioGroup>& group) {
    return group && group->AudioID() == confid && group->IsPlaying();
  };
  return std::ranges::any_of(audio_groups_, plays) || std::ranges::any_of(object_groups_, plays);
}

Handle<AudioGroup> AudioSystem::GetAudioGroup(int confid, bool is_create) {
  const Handle<AudioGroup> group = GroupOf(audio_groups_, confid);
  if (group || !is_create) return group;
  if (const AudioConfig* row = FindRow(confid))
    return CreateAudioGroup(audio_root_, *row, global_source_pool_, true);
  LogSystem::Error("not find audio by config {0}", confid);
  return {};
}

Handle<AudioGroup> AudioSystem::CreateAudioGroup(NodeRef node, const AudioConfig& conf,
                                                 std::shared_ptr<AudioSourcePool> pool, bool isGlobal) {
  const Handle<AudioGroup> group = node->Add<AudioGroup>();
  // Init must precede ApplySwitch, which reads the row to tell music from effects. The new group
  // thereby starts with the current switches.
  group->Init(next_id_++, conf, std::move(pool));
  (isGlobal ? audio_groups_ : object_groups_).push_back(group);
  ApplySwitch(*group);
  return group;
}

// Searches only the groups on other nodes. Ids come from one counter for both lists, so the id of
// a global group matches nothing here. Empty handles are dropped on the way.
void AudioSystem::RemoveGroup(int id) {
  std::erase_if(object_groups_,
                [id](const Handle<AudioGroup>& group) { return !group || group->ID() == id; });
}

void AudioSystem::EnableMusic(bool is_enable) {
  is_music_on_ = is_enable;
  ApplySwitches();
}

void AudioSystem::EnableSoundEffect(bool is_enable) {
  is_effect_on_ = is_enable;
  ApplySwitches();
}

void AudioSystem::ApplySwitch(AudioGroup& group) const {
  group.SetMute(!(group.is_music() ? is_music_on_ : is_effect_on_));
}

void AudioSystem::ApplySwitches() const {
  for (const auto& group : audio_groups_) ApplySwitch(*group);
  for (const auto& group : object_groups_) ApplySwitch(*group);
}

}  // namespace vantrobe
