#pragma once

// What every screen does with the nodes of its layout. A node that lacks the widget in question is a
// mistake in the layout, and throws an error that names its path.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/events/s_event_system.h"
#include "framework/core/text/format_text.h"
#include "game/base.h"
#include "game/core/audio_id.h"
#include "game/core/event_id.h"

namespace tolvane {

class GetPanel;

inline constexpr int kNoSound = 0;

// `sound` is an AudioID, played before `onClick` runs.
Handle<Button> BindButton(NodeRef node, std::function<void()> onClick, int sound = kNoSound);
// An AudioID, heard the same wherever the camera is.
void PlaySound(int sound);

void SetText(NodeRef node, std::string text);
// The key's text in the active language.
std::string Localized(std::string_view key);
// The same with its "{0}", "{1}" filled in.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
  return FormatText(Localized(key), args...);
}

// Shows the sprite `folder`/`name`; a missing one is logged and leaves the image empty.
void SetIcon(Handle<Image> image, std::string_view folder, std::string_view name);
// Also gives the image the sprite's own size.
void SetNativeIcon(Handle<Image> image, std::string_view folder, std::string_view name);

// A shown copy of a layout's hidden row, as the last child of `parent`, at its origin and unscaled.
NodeRef AddRow(NodeRef rowTemplate, NodeRef parent, std::string name);

// Show or hide a modal popup, with the screens raised over the gun showcase while it is up.
void OpenPopup(NodeRef root);
void ClosePopup(NodeRef root);

// Floats a tip over the screen; dropped while another one floats.
void ShowTip(std::string text);
// The refusal sound with a tip that says why.
void Refuse(std::string text);

// The shared "you got" popup (game/daily/rewards/get_panel.h).
GetPanel& RewardPopup();

}  // namespace tolvane
