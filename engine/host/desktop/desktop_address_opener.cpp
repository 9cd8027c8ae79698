/*
 * Records every requested address, then passes web addresses to SDL if the opener may use the
 * browser.
 */
#include "engine/host/desktop/desktop_address_opener.h"

#include <SDL_misc.h>

#include "engine/core/log.h"

namespace engine {

void DesktopAddressOpener::Open(const std::string& address) {
  // Comes before the checks, so refused addresses are recorded too.
  calls.Add(address);
  if (!address.starts_with("https://") && !address.starts_with("http://")) {
    Log::Warning("Only web pages can be opened on the desktop");
  } else if (uses_browser_ && SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("No browser could be started");
  }
}

}  // namespace engine
