#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace vantrobe {

// For log lines: "GunConfig", where ReadableName gives "tolvane::GunConfig".
std::string ShortTypeName(const std::type_info& type);

// A failure's type and message.
std::string FailureText(const std::exception& failure);

}  // namespace vantrobe
