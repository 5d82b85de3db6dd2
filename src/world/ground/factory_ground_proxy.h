#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "world/ground/ground_view.h"

namespace millrace {

class FactoryInfo;

// The factory's yard, which grows by one ring-shaped part with each harvest truck. It makes the
// opened parts walkable and has the navigation mesh rebuilt.
class FactoryGroundProxy : public ViewBase {
 public:
  explicit FactoryGroundProxy(Node* itemGO);

  void SetData(FactoryInfo* factoryInfo);
  void ClearData() override;

  // Refresh and RefreshLayer.
  void RefreshMap();
  // Draws the opened parts, with the bridge on the newest.
  void Refresh();
  // Makes the opened parts walkable and rebuilds the mesh in one go a moment later.
  void RefreshLayer();
  // The same with the rebuild spread over frames. Another refresh or ClearData stops it, and
  // `onComplete` is then never called.
  void RefreshMapAsync(Action onComplete);

 private:
  int TruckCount() const;
  void MakeOpenedPartsWalkable();
  Task Start(Action onComplete);

  FactoryInfo* factoryInfo_ = nullptr;
  std::vector<std::unique_ptr<GroundView>> groundViewList_;
  TaskHandle scanCoroutine_;
};

}  // namespace millrace
