#pragma once

#include <string>

#include "engine/core/service.h"

namespace engine {

// Shows a page in the device's browser or store. A failure is logged, without the address.
class AddressOpener : public Service<AddressOpener> {
 public:
  virtual void Open(const std::string& address) = 0;

 protected:
  ~AddressOpener() = default;
};

}  // namespace engine
