#pragma once

#include <memory>

#include "economy/item_state.h"
#include "engine/scene/node.h"

namespace millrace {

class FactoryView;
class FloorInfo;
class FloorUI;

// Base of what is seen of one unlocked floor: a harvest truck or a build station. The factory view
// makes it once, binds it to the floor's model on every visit and clears it on leaving. An override
// calls the base.
class FloorView : public Tracked {
 public:
  // Views are made with this, so that InitFloorUI reaches the derived class.
  template <class T>
  static std::unique_ptr<T> Create(Node* itemGO, FactoryView* factoryView) {
    auto view = std::make_unique<T>(itemGO, factoryView);
    static_cast<FloorView&>(*view).InitFloorUI();
    return view;
  }

  FloorView(Node* itemGO, FactoryView* factoryView);
  ~FloorView() override;

  virtual void SetData(millrace::FloorInfo* floorInfo, float height);
  // Also called on a view that is already cleared.
  virtual void ClearData();
  virtual void Update() {}

  // RefreshUI, RefreshAnimSpeed and ShowStepModel.
  virtual void Refresh();
  virtual void RefreshAnimSpeed() {}
  virtual void RefreshUI();
  virtual void RefreshIncome();
  virtual void ShowStepModel() {}

  virtual void PlayUnlockFX() {}
  virtual void PlayUpgradeFX() {}
  virtual void ShowEarn(double /*gain*/) {}

  const Handle<Node> ItemGO;
  const Handle<Node> Trans;
  FactoryView* const factoryView;            // Its owner.
  millrace::FloorInfo* FloorInfo = nullptr;  // Null while cleared.
  ItemState State = ItemState::None;
  std::unique_ptr<FloorUI> floorUI;  // Only stations have a pad.

 protected:
  virtual void InitFloorUI() {}
};

}  // namespace millrace
