#pragma once

#include "world/river/river_surface.h"

namespace millrace {

// A stretch of water that workers may throw logs into, and how they look for a bank beside it.
class RiverSubmitAreaMono : public RiverSurface {
 public:
  // A worker would like to stand these two together away from the point it throws at.
  float BankOffset() const { return std::max(bankOffset_, 0.1f); }
  float WaterTargetInset() const { return std::max(waterTargetInset_, 0.1f); }
  // Between the points that may be thrown at.
  float SampleStep() const { return std::max(sampleStep_, 0.3f); }
  // Water this close to walkable ground is no target, which rules out the bridges.
  float BridgeWalkableRejectDistance() const {
    return std::max(bridgeWalkableRejectDistance_, 0.05f);
  }

  void SetPolygonPoint(int index, Vec2 point) { EditOutline().SetPoint(index, point); }
  void InsertPolygonPoint(int index, Vec2 point) { EditOutline().InsertPoint(index, point); }
  void RemovePolygonPoint(int index) { EditOutline().RemovePoint(index, 3); }

  void Describe(Fields& field) override;

 private:
  float bankOffset_ = 1.5f;
  float waterTargetInset_ = 0.8f;
  float sampleStep_ = 1.5f;
  float bridgeWalkableRejectDistance_ = 0.25f;
};

}  // namespace millrace
