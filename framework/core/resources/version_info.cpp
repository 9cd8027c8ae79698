/*
 * Compares dotted versions number by number, and turns the three versions into one line of text
 * and back.
 */
#include "framework/core/resources/version_info.h"

#include "engine/core/guard.h"
#include "engine/core/strings.h"
#include "framework/base.h"
#include "framework/core/text/format_text.h"
#include "framework/core/text/read_text.h"

namespace vantrobe {

bool VersionInfo::IsVersionGreaterThan(std::string_view v1, std::string_view v2) {
  const auto parts1 = Split(v1, '.');
  const auto parts2 = Split(v2, '.');
  int number1 = 0;
  int number2 = 0;
  for (size_t i = 0; i < parts1.size() && i < parts2.size(); ++i) {
    Guard("version", [&] {
      number1 = RequireInt(parts1[i]);
      number2 = RequireInt(parts2[i]);
    });
    // The first difference decides: 1.2.10 against 1.2.9 ends at the third part with 10 > 9, where
    // comparing text would say the opposite.
    if (number1 != number2) return number1 > number2;
  }
  return parts1.size() > parts2.size();
}

bool VersionInfo::IsClientVersionGreaterThan(const VersionInfo& other) const {
  return client_version != other.client_version && IsVersionGreaterThan(client_version, other.client_version);
}

// The label holds no spaces, so ParseFrom finds it as part 0 and the versions as parts 1 to 3.
std::string VersionInfo::ToString() const {
  return FormatText("ab_version,ab_req_version,client_version {0} {1} {2}", ab_version,
                    require_client_version, client_version);
}

void VersionInfo::ParseFrom(std::string_view line) {
  const auto parts = Split(line, ' ');
  if (parts.size() <= 3) return;
  // The new value is built in full before it is assigned, so a number that fails to parse leaves
  // the object as it was.
  Guard("version", [&] { *this = {RequireInt(parts[1]), std::string(parts[2]), std::string(parts[3])}; });
}

}  // namespace vantrobe
