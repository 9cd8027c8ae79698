#pragma once

#include "engine/host/address_opener.h"
#include "engine/host/desktop/call_record.h"

namespace engine {

// Hands web addresses to the user's browser, as one argument and never through a shell.
class DesktopAddressOpener final : public AddressOpener {
 public:
  // Without `usesBrowser` the addresses are only recorded.
  explicit DesktopAddressOpener(bool usesBrowser) : uses_browser_(usesBrowser) {}

  void Open(const std::string& address) override;

  CallRecord calls;

 private:
  bool uses_browser_;
};

}  // namespace engine
