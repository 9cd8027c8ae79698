#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"

namespace engine {

// Clips, and for an Animator the parameters and rules that choose between them.
// See docs/content/animation.md for the format.
struct AnimationSet {
  static constexpr std::string_view kExtension = ".anim";
  static constexpr int kNone = -1;
  static Asset<AnimationSet> FromElement(const Element& element);

  struct Parameter {
    std::string name;
    bool isTrigger = false;
    float initial = 0;
  };
  struct Condition {
    int parameter = 0;
    bool wantsEqual = false;
    float value = 0;
  };
  // A way from some clips to another.
  struct Rule {
    bool Leaves(int clip) const;

    bool fromAny = false;
    std::vector<int> from;  // with `fromAny`, the exceptions
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> at;  // the fraction of the old clip that must have played
    float fade = 0;           // seconds
    std::vector<int> drops;   // triggers that it clears: those it waits for, and stale ones
  };

  // kNone when there is none of that name.
  int FindClip(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  std::vector<Asset<AnimationClip>> clips;  // as written; an Animator begins with the first
  std::vector<Parameter> parameters;
  std::vector<Rule> rules;  // the first that applies is taken
};

}  // namespace engine
