/*
 * Ties the controls of a list row to the CEO last given to SetData, on whom both click handlers
 * act.
 */
#pragma once

#include "ui/ceos/ceo_card.h"

namespace millrace {

class BtnColorProxy;
class PointerTarget;

// The row of one CEO, hired or not.
class CEOView : public Tracked {
 public:
  explicit CEOView(Node& row);
  // The click handlers are bound to this object's address, so a copy would not receive them.
  CEOView(const CEOView&) = delete;

  void SetData(CEOInfo& ceoInfo);
  const CEOInfo* Info() const { return ceoInfo_.Get(); }

  const Handle<Node> ItemGO;

 private:
  void OnUpgradeClick();
  void OnAdClick();

  Handle<CEOInfo> ceoInfo_;
  CEOCard card_;
  Handle<Text> txtCost_;
  Handle<PointerTarget> btnUpgrade_;
  Handle<BtnColorProxy> colorProxy_;
  Handle<PointerTarget> btnAd_;
  Handle<Node> imgLock_;
  Handle<Node> imgMax_;
};

}  // namespace millrace
