/*
 * Writes a sector's rewards on its node, switches its highlight and grenade display, and turns a
 * roll into a sector by adding up the weights.
 */
#include "game/daily/dial/dial_item.h"

#include "engine/core/log.h"
#include "game/core/archive/archive.h"
#include "game/screens/widgets/screen_helpers.h"

namespace tolvane {

// A tuning list with fewer than three numbers throws here, through at().
DialItem::DialItem(NodeRef root, const std::vector<int>& list)
    : multiplier(list.at(0)), grenades(list.at(1)), weight(list.at(2)), root_(root) {
  SetText(root->Need("coin/mul"), "X" + ToText(multiplier));
  SetText(root->Need("grenade/num"), "+" + ToText(grenades));
}

void DialItem::Init() {
  root_->Need("grenade")->SetActive(GrenadesToWin() > 0);
  root_->Need("isOn")->SetActive(false);
}

void DialItem::Highlight() { root_->Need("isOn")->SetActive(true); }

int DialItem::GrenadesToWin() const {
  return Archive::Instance().GetGuideData(EnumNoviceGuideID::GrenadeGuide)->isPass ? grenades : 0;
}

int SectorOfRoll(std::span<const int> weights, int roll) {
  int sector = 0;
  int64_t odds = 0;  // eight weights of up to 2^31 each
  int lastPossible = static_cast<int>(weights.size());
  for (const int weight : weights) {
    ++sector;
    odds += weight;
    // With weights 10, 20 and 70, a roll of 10 gives sector 1, 11 gives 2 and 31 gives 3. A sector
    // of weight 0 adds nothing to the sum, so it cannot win.
    if (odds >= roll) return sector;
    if (weight > 0) lastPossible = sector;
  }
  Log::Error("转盘权重出错");
  return lastPossible;
}

}  // namespace tolvane
