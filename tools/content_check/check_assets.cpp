/*
 * Loads every sound that the audio table names, follows each row's exclusive groups to other rows
 * of the same table, and then runs the model checks, with the problems of both gathered into one
 * result.
 */
#include "engine/audio/audio_clip.h"
#include "tools/content_check/tool_check.h"

namespace tolvane {
namespace {

using Tables = ConfigManager;

void CheckRecordings() {
  for (const AudioConfig& sound : Tables::audio_config.GetDatas()) {
    const RowCheck check("AudioConfig", ConfigManager::audio_config, sound);
    const std::string path = sound.ABName + '/' + sound.Prefab;
    check.Require(AudioClip::Load(path) != nullptr, "no sound {0}", path);
    for (const int id : sound.ExclusiveGroups) check.Follow("ExclusiveGroups", Tables::audio_config, id);
  }
}

}  // namespace

Problems CheckTableAssets() {
  return Collect([] {
    for (const auto check : {CheckRecordings, CheckModels}) check();
  });
}

}  // namespace tolvane
