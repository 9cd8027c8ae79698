#include "game/store/desktop/desktop_services.h"

#include "engine/host/desktop/desktop_host.h"

namespace tolvane {
namespace {

struct Offer {
  const char* productId;
  int priceInCents;
  const char* title;
};

constexpr Offer kOffers[] = {
    {"com.quensa.tolva.1", 99, "Handful of diamonds"}, {"com.quensa.tolva.2", 499, "Pouch of diamonds"},
    {"com.quensa.tolva.3", 999, "Sack of diamonds"},   {"com.quensa.tolva.4", 1999, "Crate of diamonds"},
    {"com.quensa.tolva.5", 4999, "Chest of diamonds"}, {"com.quensa.tolva.6", 9999, "Vault of diamonds"},
    {"com.quensa.tolva.99", 499, "Membership"},
};

}  // namespace

DesktopServices::DesktopServices() {
  for (const Offer& offer : kOffers) {
    engine::DesktopHost::Get().store.Stock(offer.productId, offer.priceInCents, offer.title);
  }
}

}  // namespace tolvane
