#pragma once

#include <vector>

#include "world/floor_view.h"

namespace millrace {

class Animator;
class ParticleSystem;
class TreeView;
class TruckInfo;

// A harvest truck on its ring. Each hit fells the trees beside it and drops the logs that its floor
// has stored; a tap opens the trucks' page of the house window.
class TruckViewBase : public FloorView {
 public:
  TruckViewBase(Node* itemGO, FactoryView* factoryView);

  void SetData(millrace::FloorInfo* floorInfo, float height) override;
  void RefreshAnimSpeed() override;
  void PlayUpgradeFX() override;
  void ShowStepModel() override;
  void ShowEarn(double gain) override;

  // Takes the place on the ring that the number of trucks gives it.
  void RefreshOffsetPos();
  void UpdateRotate(float angle);
  // Hits the trees within `hitRange` of a point `offsetT` behind the truck, both along the ring.
  void PlayHitEffect(float offsetT, float hitRange);
  virtual void TryDropWood();

  void RefreshUpgradeTips();
  void LateUpdateUpgradeTipsLookAt();
  void OnClickUpgradeTips();
  // Keeps it in view above the house window, until that closes.
  void FollowWithCamera() const;

  Handle<Node> coreTruck;  // The model, which the camera may follow.

 protected:
  void ShowEarnAt(Vec3 offset, double gain);

  TruckInfo* truckInfo_ = nullptr;  // Outlasts ClearData, since the ring goes on turning the view.

 private:
  Handle<Node> rotateRoot_;
  std::vector<Handle<Node>> upgradeModelList_;
  Handle<Animator> truckArmAni_;
  Handle<ParticleSystem> upgradeFX_;
  Handle<Node> upgradeTips_;
  std::vector<TreeView*> hitTreeViewList_;
};

}  // namespace millrace
