/*
 * Turns a clip's text into tracks and events. Each line loses its comment and outer blanks; one
 * with a colon goes to Track::Parse, any other that is not empty to ParseEvent. AddEvent keeps the
 * events sorted, which Playhead needs because it walks them with a single index.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/assets/text_value.h"

namespace engine {
namespace {

// "event .6 OnAttackPoint" or "sound 0 101".
ClipEvent ParseEvent(std::string_view line, const SourceLine& where) try {
  const auto words = Words(line);
  if (words.size() != 3) throw BadValue(line, "'node: property keys' or 'event time name'");

  ClipEvent event;
  // The words must stand in the order of ClipEvent::Kind, because the result is cast straight to
  // it.
  event.kind = static_cast<ClipEvent::Kind>(ParseChoice(words[0], "event sound effect stop-effect"));
  ParseValue(words[1], event.time);
  if (event.time < 0 || event.time > 1) throw BadValue(words[1], "a time from 0 to 1");
  if (event.kind == ClipEvent::Kind::Named) {
    event.text = words[2];
  } else {
    ParseValue(words[2], event.id);
  }
  return event;
} catch (const BadValue& error) {
  throw ContentError(where, error.what());
}

}  // namespace

void AnimationClip::ReadLines(std::string_view text, SourceLine where) {
  for (std::string_view line : Split(text, '\n')) {
    line = Trim(line.substr(0, line.find("//")));
    if (line.find(':') != line.npos) {
      // The parser is given `loops`, so that must be set before the lines are read.
      for (Track& track : Track::Parse(line, loops, where)) tracks.push_back(std::move(track));
    } else if (!line.empty()) {
      AddEvent(ParseEvent(line, where));
    }
    ++where.line;
  }
}

void AnimationClip::AddEvent(ClipEvent event) {
  const auto isLater = [&](const ClipEvent& other) { return other.time > event.time; };
  // Adding .5 to events at .2, .5 and .8 puts it before .8.
  const auto place = std::find_if(events.begin(), events.end(), isLater);
  events.insert(place, std::move(event));
}

bool AnimationClip::HasEvent(std::string_view text) const {
  return std::any_of(events.begin(), events.end(),
                     [&](const ClipEvent& event) { return event.text == text; });
}

}  // namespace engine
