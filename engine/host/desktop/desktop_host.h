#pragma once

#include "engine/host/desktop/desktop_address_opener.h"
#include "engine/host/desktop/desktop_analytics.h"
#include "engine/host/desktop/desktop_java.h"
#include "engine/host/desktop/desktop_store.h"
#include "engine/host/device.h"

namespace engine {

// The desktop's stand-ins for the phone's services. They answer as a phone would, in a later frame, take
// no money and open no connection. The game knows only their interfaces; tests script them from here.
struct DesktopHost : Service<DesktopHost> {
  // Only a player's run follows the desktop's language and opens its browser; any other is in English.
  explicit DesktopHost(bool hasPlayer);

  DesktopJava java;
  DesktopStore store;
  DesktopAnalytics analytics;
  DesktopAddressOpener addressOpener;
  Device device;
};

}  // namespace engine
