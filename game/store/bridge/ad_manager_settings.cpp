/*
 * Loads the ad settings asset once and hands out the same object for the rest of the run.
 */
#include "game/store/bridge/ad_manager_settings.h"

#include "engine/assets/field.h"
#include "engine/core/log.h"

namespace tolvane {

REGISTER_ASSET(AdManagerSettings);

Asset<AdManagerSettings> AdManagerSettings::FromElement(const Element& element) {
  const auto settings = std::make_shared<AdManagerSettings>();
  ReadFields(element, *settings);
  return settings;
}

const AdManagerSettings& AdManagerSettings::instance() {
  static Asset<AdManagerSettings> settings;
  if (settings) return *settings;
  // A failed load leaves the pointer empty, so the next call tries again. After a success the
  // static keeps the asset alive, and returned references stay valid.
  settings = Assets::Load<AdManagerSettings>("AdManagerSettings");
  if (!settings) throw std::runtime_error("AdManagerSettings is missing or broken");
  Log::Message("AdManagerSettings Loaded");
  return *settings;
}

}  // namespace tolvane
