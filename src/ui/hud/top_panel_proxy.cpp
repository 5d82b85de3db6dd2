/*
 * Runs the upper part of the main window between OnOpen and OnClose. OnOpen starts the two child
 * panels, draws the present state once and then binds clicks and messages; OnClose clears all of
 * this, so the two calls have to alternate. The refresh methods take what they show from the
 * managers each time, which lets one method serve several messages.
 */
#include "ui/hud/top_panel_proxy.h"

#include "economy/boosts/boost_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "engine/ui/graphics/text.h"
#include "foundation/nq_tools.h"
#include "foundation/text/ref_language.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/ceos/ceo_window.h"
#include "ui/shop/shop_window.h"
#include "ui/spin/spin_window.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "ui/widgets/controls.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"
#include "world/house/factory_house_proxy.h"

namespace millrace {

// Only looks up the controls by path and builds the child panels from their nodes; this class
// binds its clicks and messages in OnOpen.
TopPanelProxy::TopPanelProxy(const Node& window)
    : itemGO_(window.Require("Root/Top")),
      btnSpin_(window.Require<PointerTarget>("Root/Top/btnSpin")),
      btnCEO_(window.Require<PointerTarget>("Root/Top/LeftPanel/CEO/Ceo00/BtnCeo")),
      btnMultiple_(window.Require<PointerTarget>("Root/Top/btnMultiple")),
      btnNewFloor_(window.Require<PointerTarget>("Root/Top/btnNewFloor")),
      btnNewTruckSign_(window.Require<PointerTarget>("Root/Top/NewTruck_sign")),
      txtMultiple_(window.Require<Text>("Root/Top/btnMultiple/txtMultiple")),
      txtNewFloor_(window.Require<Text>("Root/Top/btnNewFloor/Text")),
      txtNewTruckSignTitle_(window.Require<Text>("Root/Top/NewTruck_sign/Text")),
      txtNewTruckSignNum_(window.Require<Text>("Root/Top/NewTruck_sign/num")),
      timePanelProxy_(window.Require("Root/Top/LeftPanel/TimeProgress")),
      tipPanelProxy_(window.Require("Root/Top/LeftPanel/Tip/tip")) {}

// Being a template, it gives one bindable handler per window type. During the tutorial the click
// does nothing.
template <class Window>
void TopPanelProxy::OpenAfterTutorial() {
  if (!TutorialMgr::Instance().IsInTutorial()) WindowMgr::Instance().OpenWindow<Window>();
}

void TopPanelProxy::OnOpen() {
  tipPanelProxy_.SetData();
  timePanelProxy_.SetData();
  RefreshNewFloorTip();
  RefreshBoost();

  bindings_.Click(btnCEO_, this, &TopPanelProxy::OnBtnCEOClick);
  bindings_.Click(btnSpin_, this, &TopPanelProxy::OpenAfterTutorial<SpinWindow>);
  bindings_.Click(btnMultiple_, this, &TopPanelProxy::OpenAfterTutorial<ShopWindow>);
  bindings_.Click(btnNewFloor_, this, &TopPanelProxy::OnBtnNewFloorClick);
  bindings_.Click(btnNewTruckSign_, this, &TopPanelProxy::OnBtnNewFloorClick);

  using enum SendType;
  // The unlock button depends on the money, the next unlock and the camera, and its texts on the
  // language, so a change in one of them redraws it.
  bindings_.Messages({GoldChange, FloorUnlock, FactoryChange, CameraClosetChange, LangChange}, this,
                     &TopPanelProxy::RefreshNewFloorTip);
  bindings_.Messages({ShowTopPanel, UnlockAllView}, this, &TopPanelProxy::Show);
  bindings_.Message(HideTopPanel, this, &TopPanelProxy::Hide);
  bindings_.Message(TotalBoostMulChange, this, &TopPanelProxy::RefreshBoost);
}

void TopPanelProxy::OnClose() {
  tipPanelProxy_.ClearData();
  timePanelProxy_.ClearData();
  bindings_.Clear();
}

void TopPanelProxy::ShowBtn(bool show) { NQTools::SetExpandActive(itemGO_, show); }

void TopPanelProxy::RefreshNewFloorTip() {
  const CameraViewMgr& camera = CameraViewMgr::Instance();
  Util::SetText(txtNewFloor_, camera.nextUnlockIsBuild ? "New Machine" : "New Truck");
  // A truck has a sign besides the button, so it is handled apart, and the lines below serve
  // machines only.
  if (!camera.nextUnlockIsBuild) return RefreshNewTruckTip(camera.IsClosest());
  SetShown(btnNewFloor_, camera.IsClosest() && FactoryMgr::Instance().IsLastBuildCanUnlock());
  // The sign may still be up from a truck that was next before, so the machine case has to hide
  // it.
  SetShown(btnNewTruckSign_, false);
}

void TopPanelProxy::RefreshNewTruckTip(bool isClosest) {
  const bool canUnlock = FactoryMgr::Instance().IsLastTruckCanUnlock();
  const auto truck = FactoryMgr::Instance().GetLastTruckData();
  // With the camera closest, a truck that can be unlocked shows the button and one that cannot
  // shows the sign with its cost. Away from the closest view both are hidden.
  SetShown(btnNewFloor_, isClosest && canUnlock);
  SetShown(btnNewTruckSign_, isClosest && truck && !canUnlock);
  if (!truck) return;
  // The index counts from 0 and the label from 1: index 2 gives the translated word followed
  // directly by 3.
  SetLabel(txtNewTruckSignTitle_,
           Format("{0}{1}", RefLanguage::GetValue("Truck"), truck->truckIndex + 1));
  SetLabel(txtNewTruckSignNum_, ToolMgr::ACNum(truck->unlockCost));
}

void TopPanelProxy::RefreshBoost() {
  const std::string multiplier = BoostMgr::Instance().GetBoostMulDes();
  SetLabel(txtMultiple_, multiplier);
  // An empty description hides the button along with its label.
  SetShown(btnMultiple_, !multiplier.empty());
}

// Unlike the other clicks here it has no tutorial check, so it also opens during the tutorial.
void TopPanelProxy::OnBtnCEOClick() { WindowMgr::Instance().OpenWindow<CEOWindow>(); }

void TopPanelProxy::OnBtnNewFloorClick() {
  if (TutorialMgr::Instance().IsInTutorial()) return;
  // The button and the truck sign both end here. For a machine only a message to move the camera
  // goes out; for a truck the current factory's house opens its truck page, and without a current
  // view nothing happens.
  if (CameraViewMgr::Instance().nextUnlockIsBuild) {
    return Send::SendMsg(SendType::CameraToLastLockFloor);
  }
  const FactoryView* view = FactoryViewMgr::Instance().GetCurrentFactoryView();
  if (view) view->factoryHouseProxy->OpenTruckPage();
}

}  // namespace millrace
