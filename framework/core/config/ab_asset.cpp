/*
 * Splits a text into folder and name. Pieces after the second are dropped: "ui*icon*2" gives "ui"
 * and "icon".
 */
#include "framework/core/config/ab_asset.h"

#include "engine/core/strings.h"
#include "framework/core/log/log_system.h"

namespace vantrobe {

ABAsset ABAsset::ParseFromStr(std::string_view data, char spliter) {
  const auto pieces = engine::Split(data, spliter);
  if (pieces.size() >= 2) return {std::string(pieces[0]), std::string(pieces[1])};
  LogSystem::Error("{0} can't parse to ABAsset with spliter {1}", data, spliter);
  return {};
}

}  // namespace vantrobe
