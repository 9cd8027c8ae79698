/*
 * Runs the settings popup: vibration, sound, aim sensitivity and language. Create has to come
 * before Open, as it finds the nodes and connects the controls. The archive is the single source
 * of what is shown: Open redraws the switches, the slider and the version from it through Init,
 * and the two switches flip their flag there and call Init again. The slider and the dropdown
 * write their value straight to the archive and to the part of the game that uses it, without a
 * redraw.
 */
#include "game/screens/settings/set_panel.h"

#include <algorithm>

#include "engine/host/build_settings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "framework/core/platform/platform.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/archive/archive.h"
#include "game/core/config/dynamic_config.h"
#include "game/core/config/global_config.h"
#include "game/core/localization/localization.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {
namespace {

constexpr float kSliderScale = 1000;  // the slider's value for one degree a pixel

}  // namespace

void SetPanel::Create(NodeRef root) {
  root_ = root;
  details_ = root->Need("Panel/details");
  BindButton(
      details_->Need("VibrateBtn"), [this] { OnSwitchVibrate(); }, AudioID::SOUND_CLICK03);
  BindButton(
      details_->Need("MusicBtn"), [this] { OnSwitchMusic(); }, AudioID::SOUND_CLICK03);
  BindButton(
      details_->Need("Close"), [root] { ClosePopup(root); }, AudioID::SOUND_CLICK03);
  CreateLanguages();

  const Handle<Slider> slider = details_->Need<Slider>("Sensitivity/Slider");
  // The limits are scaled like the value itself. The range is set before the listener is added, so
  // that a value moved by the new limits cannot overwrite the stored sensitivity.
  slider->SetRange(GlobalConfig::HORIZONTAL_SENSITIVITY_MIN * kSliderScale,
                   GlobalConfig::HORIZONTAL_SENSITIVITY_MAX * kSliderScale);
  slider->onChanged.Add(OnSensitivityChange);
}

void SetPanel::CreateLanguages() {
  const Localization& localization = Localization::instance();
  const Handle<Dropdown> dropdown = details_->Need<Dropdown>("Language/Dropdown");
  // With fewer than two languages there is nothing to choose, so the whole row is hidden and the
  // dropdown is left unconnected.
  if (localization.languages.size() < 2) return dropdown->node().Parent()->SetActive(false);
  dropdown->onChanged.Add([this](int index) { OnSwitchLanguage(index); });
  dropdown->SetOptions(GetLanguageList());
  if (const Language* active = localization.activeLanguage()) dropdown->SetValue(active->config.Index);
}

// Languages with indexes 2, 0, 1 end up as 0, 1, 2, both in the registry and in the names
// returned, so OnSwitchLanguage can use the dropdown's place directly. Reordering the registry
// later would make the dropdown pick the wrong language. Equal indexes keep their order.
std::vector<std::string> SetPanel::GetLanguageList() {
  auto& languages = Localization::instance().languages;
  std::stable_sort(languages.begin(), languages.end(),
                   [](const auto& a, const auto& b) { return a->config.Index < b->config.Index; });
  std::vector<std::string> names;
  for (const auto& language : languages) names.push_back(language->config.Name);
  return names;
}

void SetPanel::Open() {
  Init();
  OpenPopup(root_);
}

// Not only a redraw: it also passes the sound flag on to the audio system, and OnSwitchMusic
// relies on that to take effect.
void SetPanel::Init() {
  const Archive& archive = Archive::Instance();
  details_->Need("VibrateBtn/IsOpen")->SetActive(archive.isShakeOn);
  details_->Need("MusicBtn/IsOpen")->SetActive(archive.isAudioOn);
  AudioSystem::instance().EnableMusic(archive.isAudioOn);
  AudioSystem::instance().EnableSoundEffect(archive.isAudioOn);
  ShowVersion();
  details_->Need<Slider>("Sensitivity/Slider")->SetValue(archive.sensitivity * kSliderScale);
}

// Apart from Init because the label is translated: OnSwitchLanguage calls it alone to put the text
// in the new language.
void SetPanel::ShowVersion() {
  SetText(details_->Need("Version"), FormatText("{0}: {1}{2}", Localized("VERSION"), kBuildSettings.version,
                                                DynamicConfig::instance()->isDebugMode ? " (Debug)" : ""));
}

void SetPanel::OnSwitchVibrate() {
  Archive& archive = Archive::Instance();
  // Read from right to left: the flag is flipped in the archive, and the new state goes to the
  // platform. Init does not do the latter, unlike for sound.
  Platform::instance().enableVibrate = archive.isShakeOn = !archive.isShakeOn;
  Init();
}

void SetPanel::OnSwitchMusic() {
  Archive& archive = Archive::Instance();
  archive.isAudioOn = !archive.isAudioOn;
  Init();
}

void SetPanel::OnSensitivityChange(float value) {
  const Handle<DynamicConfig> config = DynamicConfig::instance();
  // One value serves both axes and the archive: a slider at 250 gives 0.25 for each.
  Archive::Instance().sensitivity = config->aimMoveRateX = config->aimMoveRateY = value / kSliderScale;
}

void SetPanel::OnSwitchLanguage(int index) {
  Localization& localization = Localization::instance();
  // The archive is set first, and the change then uses the id stored there. A place outside the
  // list throws here, before anything is changed.
  Archive::Instance().languageID = localization.languages.at(index)->ID();
  localization.ChangeLanguage(Archive::Instance().languageID);
  ShowVersion();
}

}  // namespace tolvane
