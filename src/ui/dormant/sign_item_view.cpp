/*
 * Draws one sign-in day and claims it on a click. SetData stores the day number that OnClaimClick
 * passes to SignMgr, so it has to run before a click can claim the right day.
 */
#include "ui/dormant/sign_item_view.h"

#include "economy/dormant/sign_mgr.h"
#include "engine/ui/controls/pointer_target.h"
#include "foundation/nq_tools.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"

namespace millrace {

SignItemView::SignItemView(Node& go) : ItemGO(&go) {
  if (const auto btnCanGet = go.Require<PointerTarget>("btnCanGet")) {
    btnCanGet->onClick.Add(this, &SignItemView::OnClaimClick);
  }
}

void SignItemView::SetData(const SignInfo& info) {
  day_ = info.refSign.Day;
  Util::SetTextFormat(ItemGO->Require<Text>("txtDay"), "Day {0}", day_);
  SetLabel(ItemGO->Require<Text>("txtReward"), FormatNumber(info.refSign.RewardNum));
  // At most one of these three nodes shows, as each stands for a different state.
  NQTools::SetExpandActive(ItemGO->Require("btnCanGet"), info.signState == SignState::CanSign);
  NQTools::SetExpandActive(ItemGO->Require("btnLock"), info.signState == SignState::SignLock);
  NQTools::SetExpandActive(ItemGO->Require("imgGet"), info.signState == SignState::Signed);
  ItemGO->SetActive(true);
}

// The window redraws all days when it hears of the change.
void SignItemView::OnClaimClick() { SignMgr::Instance().TrySign(day_); }

}  // namespace millrace
