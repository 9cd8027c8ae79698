#pragma once

namespace engine {

// Keys, ids and addresses that differ between builds; the values come from settings.cmake.
// Never write the keys or addresses to a log.
struct BuildSettings {
  const char* applicationId;
  const char* version;

  // Base64 of 16 bytes each.
  const char* preferenceKey;
  const char* preferenceIv;
  const char* tableKey;
  const char* tableIv;

  const char* analyticsKey;
  const char* analyticsTestKey;
  const char* attributionKey;

  const char* storePage;
  const char* termsPage;
  const char* privacyPage;
};

extern const BuildSettings kBuildSettings;

}  // namespace engine
