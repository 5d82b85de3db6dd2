#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace millrace {

class Text;

// The buttons beside a lay-by that add a truck to its fleet ("UnlockTruckRoot"). The station
// decides what is on offer.
class TruckUnlockUI : public Tracked {
 public:
  explicit TruckUnlockUI(Node* root);

  // The gold button, and the ad button beside it while the gold is short.
  void OfferForGold(double cost);
  void OfferForAd();
  void Hide() { root_->SetActive(false); }
  // Swells once, for a purchase.
  void Pop();

  Event<> onUnlockClick;
  Event<> onADClick;

 private:
  Handle<Node> BindButton(std::string_view path, const Event<>& click);

  Handle<Node> root_;
  Handle<Node> btnUnlock_;
  Handle<Node> btnUnlock_Inactive_;
  Handle<Node> btnUnlock_NormalAD_;
  Handle<Text> txtUnlockCost_;
  Tween popTween_;
};

}  // namespace millrace
