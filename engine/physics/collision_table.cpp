/*
 * Reads which layers collide from a text file, line by line. A missing file gives an empty table,
 * while a bad line costs only itself.
 */
#include "engine/physics/collision_table.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/assets/text_value.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kPath = "Settings/Collisions";

int NeedLayer(std::string_view name) {
  const int layer = LayerByName(name);
  if (layer < 0) throw BadValue(name, "a layer");
  return layer;
}

}  // namespace

CollisionTable CollisionTable::Load() {
  CollisionTable table;
  const Asset<TextAsset> file = Assets::Load<TextAsset>(kPath);
  if (!file) {
    Log::Error(fmt::format("{}.txt is missing: nothing will collide", kPath));
    return table;
  }
  std::istringstream lines(file->text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      // Without a '#', find returns npos and the whole line is kept.
      table.ReadLine(std::string_view(line).substr(0, line.find('#')));
    } catch (const BadValue& error) {
      Log::Error(fmt::format("{}.txt:{}: {}", kPath, number, error.what()));
    }
  }
  return table;
}

void CollisionTable::ReadLine(std::string_view line) {
  std::vector<int> layers;
  // All names are looked up before a row changes, so an unknown one cannot leave half a line
  // entered.
  for (std::string_view name : SplitList(line, true)) layers.push_back(NeedLayer(name));
  for (std::size_t i = 1; i < layers.size(); ++i) {
    // The first layer is paired with each of the others, in both directions: "A B C" joins A with
    // B and A with C, but not B with C.
    rows_[layers[0]] = rows_[layers[0]] | LayerMask::Only(layers[i]);
    rows_[layers[i]] = rows_[layers[i]] | LayerMask::Only(layers[0]);
  }
}

}  // namespace engine
