#include "framework/presentation/panels/ui_anim_player.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/define_component.h"
#include "framework/presentation/model/action_eventor.h"

namespace vantrobe {
namespace {

// Gives the clip its closing event, unless its author already has.
void ConfigAnim(ClipPlayer& player, std::string_view name, std::string_view text) {
  const auto clip = player.FindClip(name);
  if (!clip || clip->HasEvent(text)) return;
  player.AddEvent(name, clip->length, std::string(text));
  player.HoldLastFrame(name);
}

}  // namespace

DEFINE_COMPONENT(UIAnimPlayer, Component, openAnim, closeAnim, onOpenComplete, onHide, onCloseComplete);

void UIAnimPlayer::OnCreated() {
  auto& handler = node().GetOrAdd<ActionEventor>()->onAnimEvent;
  handler = [self = Handle(this), earlier = handler](const std::string& ev) {
    if (earlier) earlier(ev);
    if (self) self->OnAnimEvent(ev);
  };
}

void UIAnimPlayer::Play(const std::string& clip, std::string_view endEvent) {
  if (clip.empty()) return OnAnimEvent(endEvent);
  const Handle<ClipPlayer> player = node().Need<ClipPlayer>();
  ConfigAnim(*player, clip, endEvent);
  // The panel waits for the event, so it must come even when the clip is missing.
  if (!player->Play(clip)) OnAnimEvent(endEvent);
}

void UIAnimPlayer::OnAnimEvent(std::string_view ev) {
  if (ev == OPEN_COMPLETE_EVENT) onOpenComplete.Raise();
  if (ev == CLOSE_COMPLETE_EVENT) onCloseComplete.Raise();
  if (ev != HIDE_EVENT) return;
  onHide.Raise();
  node().SetActive(false);
}

}  // namespace vantrobe
