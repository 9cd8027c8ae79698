#pragma once

#include <string>
#include <vector>

#include "engine/render/display.h"
#include "tools/preview/options.h"

namespace preview {

// The pictures of one template, all of one size.
struct Series {
  std::vector<engine::Bitmap> pictures;
  int columns = 1;  // that suit it
};

// Takes the pictures that the options ask for, and prints what the template costs to draw.
// `isOneOfMany` makes the defaults briefer, for a contact sheet.
Series Photograph(const std::string& path, const Options& options, bool isOneOfMany,
                  engine::Display& display);

}  // namespace preview
