#pragma once

// What the bot does between battles, by touch. Each errand starts on the quiet home screen and returns
// false when there is nothing to do; otherwise it may leave a page or a popup open. None watches a video.
// They throw Failure when a control that should be there is not.
namespace playtest {

class Session;

bool CollectIdleGold(Session& session);
// Finished tasks, and the chests that they open.
bool ClaimTasks(Session& session);
// Guns, their upgrades, and health.
bool SpendCoins(Session& session);
bool BuyTalents(Session& session);
// Fills the stock of the equipped secondary weapon.
bool Restock(Session& session);

}  // namespace playtest
