#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "game/base.h"

namespace tolvane {

// A popup that shows a gun in the showcase and hands it over for a video.
class GunOfferPanel {
 public:
  virtual ~GunOfferPanel() = default;

  void Create(NodeRef root);
  void OnClosePanel();

 protected:
  // The analytics events of the offer's three steps.
  struct Events {
    std::string_view show, click, finish;
  };

  explicit GunOfferPanel(Events events) : events_(events) {}
  void Offer(int gunId);
  // The video has been watched. The growth page opens afterwards.
  virtual void Grant(int gunId) = 0;

 private:
  void OnReceive();
  void IsPlayAd(bool isComplete);

  Events events_;
  NodeRef root_;
  int gun_id_ = 0;
};

}  // namespace tolvane
