#pragma once

#include <memory>
#include <vector>

#include "game/player/talents/chain_lightning.h"

namespace tolvane {

// One run of lightning: it jumps from head to head, weaker each time and never to the same monster twice.
class TransmitChainLightning final : public PoolObject {
 public:
  struct Params {
    int count = 0;            // jumps; the first is always made
    float radius = 1;         // the longest jump, in metres
    float interval = 0.1f;    // seconds between jumps
    float remainTime = 0.1f;  // seconds that an arc shows
    float attenuation = 0;    // the share of the gun's attack lost with each jump
    ABAsset effect;
  };

  void Start(std::shared_ptr<Monster> monster, int gunAtk, const Params& params);

  void Tick() override;
  void OnRecycle() override;
  void OnDestroy() override;

 private:
  void NextChain();
  std::shared_ptr<Monster> PickTarget() const;

  Params params_;
  int gun_atk_ = 0;
  float next_chain_time_left_ = 0;
  std::shared_ptr<Monster> cur_monster_;  // where the next jump starts; none once the run has stopped
  std::vector<int> linked_monsters_;      // ids
  ObjectPool<ChainLightning> pool_;
};

}  // namespace tolvane
