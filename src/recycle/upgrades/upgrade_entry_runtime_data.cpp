/*
 * Switches the parts of one price button on and off to match a single look, and asks ParkTap
 * whether the button's collider is under the pointer.
 */
#include "recycle/upgrades/upgrade_entry_runtime_data.h"

#include "engine/ui/graphics/text.h"
#include "foundation/nq_tools.h"
#include "recycle/upgrades/park_tap.h"

namespace millrace {

// Members are initialised in the order of their declaration, so buttonRoot_ must stay declared
// before the handles that are looked up through it.
UpgradeEntryRuntimeData::UpgradeEntryRuntimeData(Node& visualRoot, BoxCollider& button)
    : visualRoot_(&visualRoot),
      buttonRoot_(&button.GetNode()),
      collider_(&button),
      moneyRoot_(buttonRoot_->Find("money")),
      numText_(buttonRoot_->Find<Text>("num")),
      btnActiveRoot_(buttonRoot_->Find("btn_active")),
      btnInactiveRoot_(buttonRoot_->Find("btn_inactive")),
      btnAdRoot_(buttonRoot_->Find("btn_Ad")) {}

void UpgradeEntryRuntimeData::Show(Look look, const std::string& price) {
  const bool isNext = look == Look::Affordable || look == Look::ByAd;
  // The parts are set anew in each call: going from Locked to ByAd hides btn_inactive and shows
  // money, btn_Ad and the price.
  NQTools::SetExpandActive(visualRoot_, look != Look::Bought);
  NQTools::SetExpandActive(buttonRoot_, look != Look::Bought);
  NQTools::SetExpandActive(moneyRoot_, isNext);
  NQTools::SetExpandActive(btnActiveRoot_, look == Look::Affordable);
  NQTools::SetExpandActive(btnAdRoot_, look == Look::ByAd);
  NQTools::SetExpandActive(btnInactiveRoot_, look == Look::Locked);
  if (!numText_) return;
  NQTools::SetExpandActive(&numText_->GetNode(), isNext);
  if (isNext && numText_->GetText() != price) numText_->SetText(price);
}

bool UpgradeEntryRuntimeData::IsUnderPointer() const { return ParkTap::Hits(collider_); }

}  // namespace millrace
