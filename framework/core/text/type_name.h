#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace vantrobe {

// Readable names for log lines: "tolvane::GunConfig", and "GunConfig".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

// A failure's type and message.
std::string FailureText(const std::exception& failure);

}  // namespace vantrobe
