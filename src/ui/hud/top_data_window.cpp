/*
 * Keeps the three amounts in the top bar current and answers its buttons. InitCtrl looks up the
 * controls that InitMsg binds, so it has to run first; RefreshBalances runs from OnPreOpen and on
 * each of the three currency messages. The close button is on loan: a ShowTopClose message names a
 * window, and a click then closes that window and hides the button again. A ShowFlyCoin message
 * sends a batch of coin effects towards one currency's icon.
 */
#include "ui/hud/top_data_window.h"

#include "economy/currency_mgr.h"
#include "engine/ui/graphics/text.h"
#include "foundation/tool_mgr.h"
#include "ui/effects/fx_coin_proxy.h"
#include "ui/settings/setting_window.h"
#include "ui/shop/shop_window.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

// A currency's node in the bar and the sprite of its flying icon. The table below is indexed by
// the number of the CurrencyType, so its order must match the enum.
struct CurrencyLook {
  std::string_view node;
  std::string_view sprite;
};

// By CurrencyType.
constexpr CurrencyLook kLooks[] = {
    {"Coin", "coin_02"}, {"Diamond", "diamond_11"}, {"ticket", "ticket_1"}};

}  // namespace

const RegisterComponent<TopDataWindow> kTopDataWindow;

void TopDataWindow::InitCtrl() {
  const Node& root = GetNode();
  for (std::size_t i = 0; i < balances_.size(); ++i) {
    const std::string path = "Root/up/BG/" + std::string(kLooks[i].node);
    balances_[i] = {root.Require<Text>(path + "/Text"), root.Require(path + "/imgIcon"),
                    root.Require<PointerTarget>(path + "/BtnAdd")};
  }
  btnSetting_ = root.Require<PointerTarget>("Root/up/btnSetting");
  btnClose_ = root.Require<PointerTarget>("Root/up/btnClose");
  SetShown(btnClose_, false);
}

void TopDataWindow::InitMsg() {
  bindings.Messages({SendType::GoldChange, SendType::DiamondChange, SendType::ADTicketChange}, this,
                    &TopDataWindow::RefreshBalances);
  bindings.Click(btnSetting_, this, &TopDataWindow::OnBtnSettingClick);
  for (const Balance& balance : balances_) {
    // The add buttons share one handler, which opens the shop without telling it which currency
    // was meant.
    bindings.Click(balance.btnAdd, this, &TopDataWindow::OnBtnAddClick);
  }
  bindings.Message(SendType::ShowTopClose, this, &TopDataWindow::OnShowTopClose);
  bindings.Message(SendType::ShowFlyCoin, this, &TopDataWindow::OnShowFlyCoin);
  bindings.Click(btnClose_, this, &TopDataWindow::OnBtnCloseClick);
}

void TopDataWindow::RefreshBalances() {
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  // Same order as kLooks and balances_: entry 1 is the diamond amount and lands in the label under
  // the Diamond node.
  const double amounts[] = {currency.Gold(), currency.Diamond(),
                            static_cast<double>(currency.ADTicket())};
  for (std::size_t i = 0; i < balances_.size(); ++i) {
    SetLabel(balances_[i].text, ToolMgr::ACNum(amounts[i]));
  }
}

void TopDataWindow::OnBtnSettingClick() {
  if (!TutorialMgr::Instance().IsInTutorial()) WindowMgr::Instance().OpenWindow<SettingWindow>();
}

void TopDataWindow::OnBtnAddClick() {
  if (!TutorialMgr::Instance().IsInTutorial()) WindowMgr::Instance().OpenWindow<ShopWindow>();
}

void TopDataWindow::OnShowTopClose(const Payload& payload) {
  // An empty name takes the button away, and a new name replaces the one before it.
  closeWindowName_ = payload.Get<std::string>(0);
  SetShown(btnClose_, !closeWindowName_.empty());
}

void TopDataWindow::OnShowFlyCoin(const Payload& payload) {
  const auto index = static_cast<std::size_t>(payload.Get<CurrencyType>(0));
  // A negative value turns into a huge index in the cast, so this one test covers both ends. An
  // unknown currency, say index 7, still flies, with the sprite of entry 0 and kZero as its
  // target.
  const bool known = index < balances_.size();
  const Handle<Node> icon = known ? balances_[index].icon : nullptr;
  // Worth nothing: the sender has already booked the gain.
  const FxCoinProxy::Flight flight{.start = payload.Get<Vec3>(1),
                                   .target = icon ? icon->Position() : kZero};
  for (int left = payload.Get<int>(2); left > 0; --left) {
    const Handle<FxCoinProxy> coin = FxCoinProxy::Take();
    // When Take yields no coin, the rest of the batch is dropped.
    if (!coin) return;
    coin->SetData(kLooks[known ? index : 0].sprite);
    coin->Spawn(flight);
  }
}

void TopDataWindow::OnBtnCloseClick() {
  if (closeWindowName_.empty()) return;
  SetShown(btnClose_, false);
  // The exchange empties the member before CloseWindow runs, so a name that arrives during the
  // closing is kept.
  WindowMgr::Instance().CloseWindow(std::exchange(closeWindowName_, {}));
}

}  // namespace millrace
