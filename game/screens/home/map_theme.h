#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "game/base.h"

namespace tolvane {

// How the level map shows the levels of one scene.
struct MapTheme {
  std::string_view scene;
  std::string_view background;  // the child of the map's "Bg" and "Name"
  std::string_view effect;      // plays on that background
  std::string_view tileWord;    // in the names of the slots' pictures
  Color frame;                  // around the slot to tap
};

inline constexpr MapTheme kMapThemes[] = {
    {"Scenes_City_001", "night", "eff_ui_cj1", "City", {0, 1, 1, 1}},
    {"Scenes_City_GoBi", "gobi", "eff_ui_cj2", "Gobi", {0.33f, 1, 0, 1}},
    {"Scenes_City_Snow", "snow", "eff_ui_cj3", "Snow", {1, 0.8f, 0, 1}},
};

// Any other scene gets the city's pictures, and no frame.
constexpr MapTheme MapThemeOf(std::string_view scene) {
  for (const MapTheme& theme : kMapThemes) {
    if (theme.scene == scene) return theme;
  }
  return {scene, "", "", "City", {0, 0, 0, 0}};
}

}  // namespace tolvane
