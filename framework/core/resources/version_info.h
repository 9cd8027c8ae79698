#pragma once

#include <string>
#include <string_view>

namespace vantrobe {

// The versions of the content and of the program.
struct VersionInfo {
  int ab_version = 1;
  std::string require_client_version = "1.0.0";
  std::string client_version = "1.0.0";

  // By dotted numbers: 1.2.10 is greater than 1.2.9, and 1.2.0 than 1.2.
  static bool IsVersionGreaterThan(std::string_view v1, std::string_view v2);

  bool IsClientVersionGreaterThan(const VersionInfo& other) const;
  bool IsSameWith(const VersionInfo& other) const { return *this == other; }
  void CopyFrom(const VersionInfo& other) { *this = other; }

  std::string ToString() const;
  // Reads what ToString writes; a short or bad line changes nothing.
  void ParseFrom(std::string_view line);

  bool operator==(const VersionInfo&) const = default;
};

}  // namespace vantrobe
