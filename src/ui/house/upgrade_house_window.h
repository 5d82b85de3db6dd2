#pragma once

#include <optional>

#include "ui/framework/base_window_wrapper.h"
#include "ui/house/truck_panel.h"
#include "ui/house/worker_panel.h"

namespace millrace {

class FactoryHouseProxy;
class StayBelow;

// Where the player spends gold on a factory's workers and harvest trucks, a page for each. During
// the tutorial it cannot be closed, and its tabs work only when they are asked for.
class UpgradeHouseWindow : public BaseWindowWrapper<UpgradeHouseWindow> {
 public:
  enum class Page { Workers, Trucks };

  // Once for each opening; a second call changes nothing.
  void SetData(FactoryInfo* factoryInfo, FactoryHouseProxy* factoryHouseProxy);
  // As a tap on the tab does.
  void SelectTruckPage();
  // Whatever the tutorial says.
  void ShowPage(Page page);

  // What the tutorial points at.
  Handle<Node> GetWorkerCountRectTrans() const;
  Handle<Node> GetTruckPanelRectTrans() const { return truckTab_.inactive; }
  Handle<Node> GetFirstTruckUnlockRectTrans() const;

 private:
  // The two looks of a tab, each with a hint. The inactive one is the button.
  struct Tab {
    void Show(bool isSelected) const;
    void ShowHint(bool show) const;
    Handle<PointerTarget> Target() const;

    Handle<Node> active;
    Handle<Node> inactive;
  };

  void InitCtrl() override;
  void InitMsg() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void ClearMsg() override;
  void OnClose() override;
  void Update() override;

  void SelectWorkerPage();
  void OnCloseClick();
  void RefreshView();

  Tab workerTab_;
  Tab truckTab_;
  Handle<PointerTarget> btnClose_;
  Handle<StayBelow> sheet_;
  std::optional<WorkerPanel> workerPanel_;
  std::optional<TruckPanel> truckPanel_;
  Handle<FactoryHouseProxy> factoryHouseProxy_;
  bool isSetData_ = false;
};

}  // namespace millrace
