/*
 * Fills the desktop's store with the products this game sells. The ads member is built before the
 * constructor's body runs, and both need the engine's desktop host to exist.
 */
#include "game/store/desktop/desktop_services.h"

#include "engine/host/desktop/desktop_host.h"

namespace tolvane {
namespace {

struct Offer {
  const char* productId;
  int priceInCents;
  const char* title;
};

// Identifiers must equal those in ProductID, or the game will not find its products here. A price
// of 499 means 4.99.
constexpr Offer kOffers[] = {
    {"com.quensa.tolva.1", 99, "Handful of diamonds"}, {"com.quensa.tolva.2", 299, "Pouch of diamonds"},
    {"com.quensa.tolva.3", 599, "Sack of diamonds"},   {"com.quensa.tolva.4", 1199, "Crate of diamonds"},
    {"com.quensa.tolva.5", 2499, "Chest of diamonds"}, {"com.quensa.tolva.6", 5999, "Vault of diamonds"},
    {"com.quensa.tolva.99", 499, "Membership"},
};

}  // namespace

DesktopServices::DesktopServices() {
  for (const Offer& offer : kOffers) {
    engine::DesktopHost::Get().store.Stock(offer.productId, offer.priceInCents, offer.title);
  }
}

}  // namespace tolvane
