/*
 * Keeps a recipe's length true after each added step, so steps must be added in the order in which
 * they are mixed.
 */
#include "engine/audio/synth/recipe.h"

#include <algorithm>

namespace engine::synth {

void Recipe::Add(Step step) {
  if (const auto* layer = std::get_if<Layer>(&step)) {
    const auto* tone = std::get_if<Tone>(&layer->source);
    const float own = tone ? tone->length : std::get<std::shared_ptr<const Recipe>>(layer->source)->length;
    length = std::max(length, layer->at + own);
  } else if (const auto* echo = std::get_if<Echo>(&step)) {
    length += echo->tail;
  } else if (const auto* room = std::get_if<Room>(&step)) {
    length += room->tail;
  } else if (const auto* loop = std::get_if<Loop>(&step)) {
    // Replaces the length, even by a shorter one, since the overhang is folded back.
    length = loop->length;
  }
  steps.push_back(std::move(step));
}

}  // namespace engine::synth
