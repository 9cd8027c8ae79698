/*
 * Builds a set from an XML element: parameters first, then clips, then rules, because clips name
 * parameters and rules name both. A 'use' attribute reads another file into the same set
 * beforehand, so an element can replace the used clips or derive new ones from them. Its own rules
 * go ahead of the used ones and therefore win, as an Animator takes the first that applies. Names
 * become indices here, and an unknown name is reported against the element that wrote it.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>

#include "engine/assets/element_reader.h"
#include "engine/assets/parameters.h"

namespace engine {
namespace {

constexpr float kDefaultFade = 0.12f;
// The outermost element has depth 0, so a chain of eight used files is read and a ninth fails. A
// file that uses itself is caught by this limit.
constexpr int kMaxUseDepth = 8;

using Rule = AnimationSet::Rule;

// A used file is read into the same set first. Clips are replaced in place, so its rules stay valid.
class SetReader {
 public:
  explicit SetReader(AnimationSet& set) : set_(set) {}

  void Read(const Element& element, int depth) {
    ElementReader reader(element);
    const std::string used = reader.Get<std::string>("use", "");
    const std::string triggers = reader.Get<std::string>("triggers", "");
    const std::string bools = reader.Get<std::string>("bools", "");
    const std::string ints = reader.Get<std::string>("ints", "");
    const std::string floats = reader.Get<std::string>("floats", "");
    if (used.empty()) {
      reader.RejectUnread();
    } else {
      if (depth == kMaxUseDepth) element.Fail("'" + used + "' uses itself");
      // What this element left unread becomes the arguments of the used file. Without 'use'
      // nothing could take them, so they are rejected above.
      Read(LoadUsed(element, used, reader.Unread()), depth + 1);
    }
    // Needed before the clips and rules below, which look parameters up. Bools and ints both start
    // at 0; floats start at 1, so a clip whose speed is scaled by one plays at its normal rate
    // until the game sets it.
    Declare(triggers, true, 0);
    Declare(bools + " " + ints, false, 0);
    Declare(floats, false, 1);

    // All clips are read before the first rule, so a <Go> may name a clip that is written below
    // it.
    for (const Element& child : element.children) {
      if (child.name == "Clip") {
        ReadClip(child);
      } else if (child.name != "Go") {
        child.Fail("expected <Clip> or <Go>, not <" + child.name + ">");
      }
    }
    // Moves past each rule it inserts, which keeps the written order: own rules A and B before
    // used rules C and D give A, B, C, D.
    auto place = set_.rules.begin();
    for (const Element& child : element.children) {
      if (child.name == "Go") place = set_.rules.insert(place, ReadRule(child)) + 1;
    }
  }

 private:
  static Element LoadUsed(const Element& user, const std::string& path,
                          const std::vector<Attribute>& arguments) {
    const auto file = Assets::Get().LoadXml(path + std::string(AnimationSet::kExtension));
    if (!file) user.Fail("use: there are no animations '" + path + "'");
    // A copy, so that filling in one user's arguments leaves the loaded document as it was.
    Element used = *file;
    ApplyParameters(used, arguments);
    return used;
  }

  void Declare(std::string_view names, bool isTrigger, float initial) {
    for (std::string_view name : Words(names))
      set_.parameters.push_back({std::string(name), isTrigger, initial});
  }

  int NeedClip(const Element& element, std::string_view name) const {
    const int index = set_.FindClip(name);
    // Callers use the index unchecked, so they rely on Fail not returning.
    if (index == AnimationSet::kNone) element.Fail("there is no clip '" + std::string(name) + "'");
    return index;
  }

  int NeedParameter(const Element& element, std::string_view name) const {
    const int index = set_.FindParameter(name);
    if (index == AnimationSet::kNone)
      element.Fail("the parameter '" + std::string(name) + "' is not declared");
    return index;
  }

  void ReadClip(const Element& element) {
    ElementReader reader(element);
    const std::string from = reader.Get<std::string>("from", "");
    auto clip = std::make_shared<AnimationClip>();
    // Takes over tracks and events too. The attributes below then default to the copied values,
    // and only a clip without 'from' must state its length.
    if (!from.empty()) *clip = *set_.clips[NeedClip(element, from)];

    clip->name = reader.Need<std::string>("name");
    clip->length = from.empty() ? reader.Need<float>("length") : reader.Get("length", clip->length);
    clip->loops = reader.Get("loop", clip->loops);
    clip->startsAnywhere = reader.Get("startAnywhere", clip->startsAnywhere);
    clip->speedParameter = reader.Get("speed", clip->speedParameter);
    // This and the reversal come before ReadLines, so they affect what was inherited and not the
    // lines of this element. Reversing a clip that is already reversed makes it run forwards
    // again.
    if (!reader.Get("keepEvents", true)) clip->events.clear();
    if (reader.Get("reverse", false)) {
      for (Track& track : clip->tracks) track.isReversed = !track.isReversed;
    }
    reader.RejectUnread();
    // Written as a negation so that NaN is refused as well.
    if (!(clip->length > 0)) element.Fail("length: must be above 0");
    if (!clip->speedParameter.empty()) NeedParameter(element, clip->speedParameter);
    clip->ReadLines(element.text, element.where);

    // Replaced only now, so a clip may derive from the one whose name it takes.
    const int replaced = set_.FindClip(clip->name);
    (replaced == AnimationSet::kNone ? set_.clips.emplace_back() : set_.clips[replaced]) = std::move(clip);
  }

  // "IsWalk", "!IsWalk", "BornType=2" or "BornType!=2".
  AnimationSet::Condition ReadCondition(const Element& element, std::string_view text) const {
    const auto equals = text.find('=');
    if (equals == text.npos) {
      const bool isNegated = text.starts_with('!');
      // A bare name holds when the value differs from 0, and '!IsWalk' when it equals 0. The flag
      // also serves as the number of characters to skip.
      return {NeedParameter(element, text.substr(isNegated)), isNegated, 0};
    }
    const auto value = ParseFloat(text.substr(equals + 1));
    if (!value) element.Fail("if: '" + std::string(text) + "' does not end in a number");
    // In 'BornType!=2' the part before '=' is 'BornType!', so one more character is cut off the
    // name and the condition wants a value other than 2.
    const bool isNegated = text.substr(0, equals).ends_with('!');
    return {NeedParameter(element, text.substr(0, equals - isNegated)), !isNegated, *value};
  }

  Rule ReadRule(const Element& element) const {
    ElementReader reader(element);
    const std::string from = reader.Need<std::string>("from");
    const std::string conditions = reader.Get<std::string>("if", "");
    const std::string drops = reader.Get<std::string>("drop", "");
    Rule rule;
    rule.fromAny = from == "any";
    const std::string listed = rule.fromAny ? reader.Get<std::string>("except", "") : from;
    rule.to = NeedClip(element, reader.Need<std::string>("to"));
    rule.at = reader.Get("at", rule.at);
    rule.fade = reader.Get("fade", kDefaultFade);
    reader.RejectUnread();
    if (rule.at && !(*rule.at > 0 && *rule.at <= 1)) element.Fail("at: must be above 0 and at most 1");
    // With neither, the rule would apply as soon as its clip was entered.
    if (!rule.at && Words(conditions).empty()) element.Fail("<Go> needs 'if' or 'at'");

    for (std::string_view name : Words(listed)) rule.from.push_back(NeedClip(element, name));
    for (std::string_view text : Words(conditions)) {
      const int parameter = rule.conditions.emplace_back(ReadCondition(element, text)).parameter;
      if (set_.parameters[parameter].isTrigger) rule.drops.push_back(parameter);
    }
    // With no trigger to use up, it would restart its own clip every frame.
    if (rule.fromAny && rule.drops.empty()) rule.from.push_back(rule.to);
    // Added after the check above, so a rule that only clears stale triggers, without waiting for
    // one, still may not restart its own clip.
    for (std::string_view name : Words(drops)) rule.drops.push_back(NeedParameter(element, name));
    return rule;
  }

  AnimationSet& set_;
};

}  // namespace

REGISTER_ASSET(AnimationSet);

Asset<AnimationSet> AnimationSet::FromElement(const Element& element) {
  auto set = std::make_shared<AnimationSet>();
  SetReader(*set).Read(element, 0);
  return set;
}

bool AnimationSet::Rule::Leaves(int clip) const {
  // With fromAny and an exception for clip 2, clip 2 gives true != true and stays, while clip 3
  // gives true != false and leaves. Without fromAny the list itself names the clips that leave.
  return fromAny != (std::find(from.begin(), from.end(), clip) != from.end());
}

int AnimationSet::FindClip(std::string_view name) const {
  for (int i = 0; i < std::ssize(clips); ++i) {
    if (clips[i]->name == name) return i;
  }
  return kNone;
}

int AnimationSet::FindParameter(std::string_view name) const {
  for (int i = 0; i < std::ssize(parameters); ++i) {
    if (parameters[i].name == name) return i;
  }
  return kNone;
}

}  // namespace engine
