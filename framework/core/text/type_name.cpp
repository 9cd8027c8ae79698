/*
 * Makes type names and failures readable for the log.
 */
#include "framework/core/text/type_name.h"

#include "engine/core/handle.h"

namespace vantrobe {

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = engine::ReadableName(type);
  // Without a colon rfind gives npos, and npos + 1 is 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

std::string FailureText(const std::exception& failure) {
  return engine::ReadableName(typeid(failure)) + ": " + failure.what();
}

}  // namespace vantrobe
