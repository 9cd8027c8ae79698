#pragma once

namespace playtest {

class Session;

// Deals with whatever stands between the player and the game: a guide's step, a reward, an offer.
// True when it has tapped something, which takes a few frames.
bool AnswerPrompt(Session& session);
// Collects the result page's reward and goes on, once the page allows it.
bool LeaveResult(Session& session);
// Watches the video that the revive offer asks for, if it shows and the player is one who does.
bool TakeRevive(Session& session);
// Closes the page, popup or ad in front, if there is one.
bool BackOut(Session& session);

}  // namespace playtest
