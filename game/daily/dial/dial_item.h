#pragma once

#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// A sector of the lucky dial.
class DialItem {
 public:
  // `list` is its tuning: multiplier, grenades, weight.
  DialItem(NodeRef root, const std::vector<int>& list);

  // Before each spin: no highlight, and the grenades only if they can be won.
  void Init();
  void Highlight();
  // None until the grenade's guide is passed.
  int GrenadesToWin() const;

  const int multiplier, grenades;
  const int weight;  // percent

 private:
  NodeRef root_;
};

// The sector, from 1, on which a roll of 1 to 100 lands. If the weights do not reach the roll, that is
// logged, and it is the last sector that has a weight.
int SectorOfRoll(std::span<const int> weights, int roll);

}  // namespace tolvane
