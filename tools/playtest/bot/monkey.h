#pragma once

namespace playtest {

class Session;

// Random taps and drags with two fingers, most of them on what can be pressed.
// Throws Failure in the frame in which a currency or a stock falls below zero.
void PlayMonkey(Session& session, float seconds);

}  // namespace playtest
