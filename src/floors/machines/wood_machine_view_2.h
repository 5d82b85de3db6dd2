#pragma once

#include "floors/machines/animated_machine_view.h"
#include "foundation/view/trans_data.h"

namespace millrace {

class ParticleSystem;

// A drill of floor 4. It waits for the station's robot arm to bring it a beam.
class WoodMachineView_2 final : public AnimatedMachineView {
 public:
  explicit WoodMachineView_2(Node* itemGO);

  void SetData(bool playCreateAni) override;
  void ClearData() override;
  void Update() override {}
  void PlayOnceWork();

  const TransData woodInitData;  // Where the product starts.

 private:
  const Handle<ParticleSystem> digFX_;
};

}  // namespace millrace
