#pragma once

// The five harvest trucks. They differ in what sets off a hit and in how far it reaches.

#include "floors/harvest/truck_view_base.h"

namespace millrace {

// The stretch of the ring that a hit covers, in world units. A positive offset lies behind the
// truck.
struct HitArc {
  float offset;
  float halfWidth;
};

// A truck whose saw runs all the time, and hits at fixed intervals of boosted time.
class SawTruckView : public TruckViewBase {
 public:
  SawTruckView(Node* itemGO, FactoryView* factoryView, float interval, HitArc arc)
      : TruckViewBase(itemGO, factoryView), interval_(interval), arc_(arc) {}

  void SetData(millrace::FloorInfo* floorInfo, float height) override;
  void Update() override;

 private:
  float interval_;
  HitArc arc_;
  float timer_ = 0;
};

// A truck that hits whenever the animation of its arm says so.
class ArmTruckView : public TruckViewBase {
 public:
  ArmTruckView(Node* itemGO, FactoryView* factoryView, std::string_view armPath, HitArc arc);
};

class TruckView_1 final : public SawTruckView {
 public:
  TruckView_1(Node* itemGO, FactoryView* factoryView)
      : SawTruckView(itemGO, factoryView, 0.75f, {0.2f, 1}) {}
};

class TruckView_2 final : public ArmTruckView {
 public:
  TruckView_2(Node* itemGO, FactoryView* factoryView)
      : ArmTruckView(itemGO, factoryView, "base/truck_2_arm", {0.5f, 2}) {}
};

class TruckView_3 final : public ArmTruckView {
 public:
  TruckView_3(Node* itemGO, FactoryView* factoryView)
      : ArmTruckView(itemGO, factoryView, "base/truck_3_arm", {-1.5f, 3}) {}
};

class TruckView_4 final : public ArmTruckView {
 public:
  TruckView_4(Node* itemGO, FactoryView* factoryView)
      : ArmTruckView(itemGO, factoryView, "base/truck_4_arm", {-1, 3.5f}) {}
};

class TruckView_5 final : public SawTruckView {
 public:
  TruckView_5(Node* itemGO, FactoryView* factoryView)
      : SawTruckView(itemGO, factoryView, 0.5f, {-0.2f, 0.8f}) {}

  // Higher than the others, to clear its mast.
  void ShowEarn(double gain) override { ShowEarnAt({1, 5, 1}, gain); }
};

}  // namespace millrace
