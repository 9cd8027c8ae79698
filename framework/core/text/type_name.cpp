#include "framework/core/text/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vantrobe {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  return name.substr(name.rfind(':') + 1);
}

std::string FailureText(const std::exception& failure) {
  return FullTypeName(typeid(failure)) + ": " + failure.what();
}

}  // namespace vantrobe
