/*
 * Looks up layer numbers by name in a text asset and turns lists of names into bit masks.
 */
#include "engine/scene/layer.h"

#include "engine/assets/text_value.h"

namespace engine {

int LayerByName(std::string_view name) {
  const auto list = Assets::Load<TextAsset>("Settings/Layers");
  if (!list) return -1;
  for (std::string_view line : Split(list->text, '\n')) {
    // A quick test before the line is split; the whole word is compared below.
    if (line.find(name) == line.npos) continue;
    const auto words = Words(line);
    if (words.size() != 2 || words[1] != name) continue;
    const int layer = ParseInt(words[0]).value_or(-1);
    if (layer >= 0 && layer < kLayerCount) return layer;
  }
  return -1;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // An unknown name gives -1, for which Only returns no bits.
  for (std::string_view name : names) mask = mask | Only(LayerByName(name));
  return mask;
}

void ParseValue(std::string_view text, LayerMask& mask) {
  mask = {};
  for (std::string_view word : Words(text)) {
    const bool isExcluded = word.starts_with('-');
    if (isExcluded) word.remove_prefix(1);
    const LayerMask named = word == "all" ? LayerMask::All() : LayerMask::Named({word});
    if (named.bits == 0) throw BadValue(word, "a layer of Settings/Layers.txt");
    // Words apply from left to right: "all -UI" sets every bit and then clears one, while "-UI
    // all" ends with every bit set.
    mask.bits = isExcluded ? mask.bits & ~named.bits : mask.bits | named.bits;
  }
}

}  // namespace engine
