#pragma once

#include <memory>

#include "framework/core/pool/object_pool.h"
#include "game/player/talents/gun_action.h"
#include "game/player/talents/transmit_chain_lightning.h"

namespace tolvane {

// Every head-shot kill starts a run of lightning through the monsters around it.
class ChainLightningAction final : public GunAction {
 public:
  using GunAction::GunAction;

  void SetParams(const ParamMap& paramMap) override;
  void OnHeadShoot(std::shared_ptr<Monster> monster);
  void Tick() { lightning_pool_.Tick(); }
  void Reset() { lightning_pool_.Clear(); }

 private:
  void OnSwitched() override;

  ObjectPool<TransmitChainLightning> lightning_pool_;
  TransmitChainLightning::Params params_;
};

}  // namespace tolvane
