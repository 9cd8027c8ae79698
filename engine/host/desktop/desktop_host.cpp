#include "engine/host/desktop/desktop_host.h"

#include <cstdlib>

namespace engine {
namespace {

// In the order in which desktop programs consult them. LANGUAGE is a list, best first.
std::string_view UserLocale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view list = value;
    return list.substr(0, list.find(':'));
  }
  return {};
}

}  // namespace

DesktopHost::DesktopHost(bool hasPlayer) : addressOpener(hasPlayer) {
  device.model = "Linux desktop";
  device.systemLanguage = LanguageOfLocale(hasPlayer ? UserLocale() : "en");
}

}  // namespace engine
