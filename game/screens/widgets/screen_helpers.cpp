/*
 * Gives the screens shared shortcuts for widgets, sounds, localized text, rows and popups. Widget
 * helpers work on the node or image passed in, while the others forward to singletons such as
 * AudioSystem, UICamera and the message screen.
 */
#include "game/screens/widgets/screen_helpers.h"

#include "engine/core/log.h"
#include "framework/core/resources/resource_manager.h"
#include "framework/presentation/sound/audio_system.h"
#include "game/core/cameras/ui_camera.h"
#include "game/core/localization/localization.h"
#include "game/screens/root/messagr_ui.h"
#include "game/screens/ui_system.h"

namespace tolvane {

Handle<Button> BindButton(NodeRef node, std::function<void()> onClick, int sound) {
  const Handle<Button> button = node->Need<Button>();
  // Adds a listener without removing earlier ones, so binding the same node twice runs both on one
  // click.
  button->onClick.Add([onClick = std::move(onClick), sound] {
    if (sound != kNoSound) PlaySound(sound);
    onClick();
  });
  return button;
}

void PlaySound(int sound) { AudioSystem::instance().PlayAudio(sound); }

void SetText(NodeRef node, std::string text) { node->Need<Text>()->text = std::move(text); }

std::string Localized(std::string_view key) { return Localization::instance().GetText(key); }

void SetIcon(Handle<Image> image, std::string_view folder, std::string_view name) {
  image->sprite = ResourceManager::instance().LoadSprite(folder, name);
  if (!image->sprite) Log::Warning(FormatText("no sprite {0}/{1}", folder, name));
}

void SetNativeIcon(Handle<Image> image, std::string_view folder, std::string_view name) {
  SetIcon(image, folder, name);
  // Must follow SetIcon, because the size is taken from the sprite just set.
  image->UseNativeSize();
}

NodeRef AddRow(NodeRef rowTemplate, NodeRef parent, std::string name) {
  const NodeRef row = rowTemplate->Clone(parent);
  row->name = std::move(name);
  ResourceManager::Identify(row);
  // Only the copy is switched on; the template stays hidden for the next row.
  row->SetActive(true);
  return row;
}

void OpenPopup(NodeRef root) {
  UICamera::instance().OpenUI();
  root->SetActive(true);
}

void ClosePopup(NodeRef root) {
  // Undoes OpenPopup in reverse order, so the root is shown only between OpenUI and CloseUI.
  root->SetActive(false);
  UICamera::instance().CloseUI();
}

void ShowTip(std::string text) { UISystem::messageui().ShowTips(std::move(text)); }

void Refuse(std::string text) {
  // Played here and not by the tip, so it is heard even when the tip is dropped.
  PlaySound(AudioID::SOUND_CLICK02);
  ShowTip(std::move(text));
}

GetPanel& RewardPopup() { return UISystem::messageui().getPanel(); }

}  // namespace tolvane
