/*
 * Turns a line of clip text into keyed tracks and works out a track's value at a given moment.
 * Parse cuts off target, property and optional shift, reads the keys, computes their slopes and
 * only then splits a two-sided name, so that both sides share one finished curve. Sample relies on
 * what ReadKeys enforces: at least one key, in strictly ascending time. Mistakes travel as
 * BadValue until Parse adds the source line.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/text_value.h"

namespace engine {
namespace {

using Key = Track::Key;
using Property = Track::Property;

void ReadTarget(std::string_view text, Track& track) {
  track.isOptional = text.ends_with('?');
  track.target = text.substr(0, text.size() - track.isOptional);
}

// "rotation", "rotation.x", "Image.color" or "Image.color.a".
void ReadProperty(std::string_view text, Track& track) {
  // The place modulo 4 is the component, so colours share numbers with axes: 'a' is at 7 and gives
  // 3, as 'w' does.
  constexpr std::string_view kAxes = "xyzwrgba";
  auto parts = Split(text, '.');
  if (parts.size() > 1 && parts.back().size() == 1 && kAxes.find(parts.back()) != kAxes.npos) {
    track.axis = static_cast<int>(kAxes.find(parts.back()) % 4);
    parts.pop_back();
  }
  if (parts.size() == 2) {
    track.property = Property::Field;
    track.component = parts[0];
    track.field = parts[1];
  } else {
    const std::string_view name = parts.size() == 1 ? parts[0] : text;
    // The order must match the enum. The short names sit four places on, so "pos" is choice 4 and
    // wraps to 0, Position.
    track.property = static_cast<Property>(ParseChoice(name, "position rotation scale active pos rot") % 4);
  }
}

Vec4 ReadValue(std::string_view text) {
  if (text == "on" || text == "off") return Vec4(text == "on");
  if (text.starts_with('#')) {
    Color color;
    ParseValue(text, color);
    return {color.r, color.g, color.b, color.a};
  }
  const auto numbers = Split(text, ',');
  if (numbers.size() > 4) throw BadValue(text, "at most four numbers");
  Vec4 value;
  for (int axis = 0; axis < std::ssize(numbers); ++axis) ParseValue(numbers[axis], value[axis]);
  // A lone number fills all four components, so it is there whichever axis the track names.
  return numbers.size() == 1 ? Vec4(value.x) : value;
}

void ReadArrival(std::string_view text, Key& key) {
  // Sample checks jumps first, so "step" wins over an ease inherited from the line's model, while
  // naming an ease clears an inherited jump.
  key.jumps = text == "step";
  if (!key.jumps) ParseValue(text, key.ease.emplace());
}

// "time=value~arrival", of which only the value is needed.
Key ReadKey(std::string_view text, Key key) {
  if (const auto tilde = text.find('~'); tilde != text.npos) {
    ReadArrival(text.substr(tilde + 1), key);
    text = text.substr(0, tilde);
  }
  if (const auto equals = text.find('='); equals != text.npos) {
    ParseValue(text.substr(0, equals), key.time);
    text.remove_prefix(equals + 1);
  }
  key.value = ReadValue(text);
  return key;
}

void ReadKeys(std::vector<std::string_view> words, bool loops, Track& track) {
  Key model;
  model.jumps = track.property == Property::Active;
  if (!words.empty() && words.back().starts_with('~')) {
    ReadArrival(words.back().substr(1), model);
    words.pop_back();
  }
  if (words.empty()) throw BadValue("", "at least one key");

  // A loop needs a gap after its last key to return to the first: four keys fall at 0, .25, .5 and
  // .75. Without a loop, three fall at 0, .5 and 1. The minimum of 1 avoids 0 / 0 for a single
  // key.
  const float gaps = std::max<float>(1, words.size() - (loops ? 0 : 1));
  for (std::string_view word : words) {
    model.time = track.keys.size() / gaps;
    Key key = ReadKey(word, model);
    if (key.time < 0 || key.time > 1 || (!track.keys.empty() && key.time <= track.keys.back().time)) {
      throw BadValue(word, "a key after the one before it, at a time from 0 to 1");
    }
    if (track.property == Property::Scale && track.axis == Track::kAllAxes &&
        std::count(word.begin(), word.end(), ',') == 1) {
      key.value.z = 1;
    }
    track.keys.push_back(key);
  }
}

// Flat at a peak and never steep enough to overshoot, so that a foot keyed on the ground stays above it.
Vec4 SlopeBetween(const Vec4& before, const Vec4& after) {
  Vec4 slope;
  for (int axis = 0; axis < 4; ++axis) {
    // The harmonic mean leans toward the gentler side: gradients 1 and 3 give 1.5. Opposite signs
    // or a zero leave the slope flat.
    const float product = before[axis] * after[axis];
    if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
  }
  return slope;
}

void Smooth(std::vector<Key>& keys, bool loops) {
  if (keys.size() < 2) return;
  // Neighbouring rounds lend a key at each end, so that Sample can blend across the seam: a last
  // key at .75 is repeated at -.25, a first key at 0 at 1.
  if (loops && keys.back().time - keys.front().time < 1) {
    Key before = keys.back(), after = keys.front();
    before.time -= 1;
    after.time += 1;
    keys.push_back(after);
    keys.insert(keys.begin(), before);
  }
  const auto gradient = [&](std::size_t from) {
    return (keys[from + 1].value - keys[from].value) / (keys[from + 1].time - keys[from].time);
  };
  const std::size_t last = keys.size() - 1;
  for (std::size_t i = 1; i < last; ++i) keys[i].slope = SlopeBetween(gradient(i - 1), gradient(i));
  if (!loops) return;

  if (keys.front().time < 0) {
    keys.front().slope = keys[last - 1].slope;
    keys.back().slope = keys[1].slope;
  } else {
    keys.front().slope = keys.back().slope = SlopeBetween(gradient(last - 1), gradient(0));
  }
}

Track Mirrored(Track track) {
  const Vec4 flip = track.property == Property::Position   ? Vec4(-1, 1, 1, 1)
                    : track.property == Property::Rotation ? Vec4(1, -1, -1, 1)
                                                           : Vec4(1);
  // Slopes must flip with the values, or the mirrored curve would bend the wrong way between its
  // keys.
  for (Key& key : track.keys) {
    key.value *= flip;
    key.slope *= flip;
  }
  return track;
}

// "Hand [L|R]" names two nodes. The second gets the mirror image, and the shift is its alone.
std::vector<Track> ExpandSides(const Track& track) {
  const std::string& name = track.target;
  const auto open = name.find('['), bar = name.find('|', open), close = name.find(']', bar);
  if (close == name.npos) return {track};

  std::vector<Track> pair = {track, Mirrored(track)};
  // The rear piece is erased first, so that the offsets found above still hold for the front one.
  pair[0].target.erase(bar, close - bar + 1).erase(open, 1);
  pair[0].shift = 0;
  pair[1].target.erase(close, 1).erase(open, bar - open + 1);
  return pair;
}

}  // namespace

std::vector<Track> Track::Parse(std::string_view line, bool loops, const SourceLine& where) try {
  const auto colon = line.find(':');
  // Without a colon, npos + 1 wraps to 0 and this splits the whole line; the check below then
  // rejects it.
  auto words = Words(line.substr(colon + 1));
  if (colon == line.npos || words.empty()) throw BadValue(line, "a track written 'node: property keys'");

  Track track;
  track.where = where;
  ReadTarget(Trim(line.substr(0, colon)), track);
  ReadProperty(words.front(), track);
  words.erase(words.begin());
  if (words.size() >= 2 && words[words.size() - 2] == "shift") {
    ParseValue(words.back(), track.shift);
    words.resize(words.size() - 2);
  }
  ReadKeys(std::move(words), loops, track);
  Smooth(track.keys, loops);
  return ExpandSides(track);
} catch (const BadValue& error) {
  throw ContentError(where, error.what());
}

Vec4 Track::Sample(float time) const {
  if (isReversed) time = 1 - time;
  // Wraps into the clip: time .25 with a shift of .5 gives -.25, which becomes .75.
  if (shift != 0) time = time - shift - std::floor(time - shift);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;

  // A single key has already returned above, so keys[1] exists, and the last key's later time ends
  // the search. A time exactly on a key starts the next stretch, so a jump shows its new value at
  // once.
  const Key* to = &keys[1];
  while (to->time <= time) ++to;
  const Key& from = to[-1];
  if (to->jumps) return from.value;

  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const Vec4 change = to->value - from.value;
  if (to->ease) return from.value + change * Eased(*to->ease, t);
  // Cubic Hermite curve.
  return from.value + change * (t * t * (3 - 2 * t)) +
         (from.slope * (1 - t) - to->slope * t) * (t * (1 - t) * span);
}

}  // namespace engine
