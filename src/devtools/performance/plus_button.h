#pragma once

#include <vector>

#include "devtools/performance/panel_controls.h"

namespace millrace {

class ParticleSystem;

// The cheat page of the performance panel: money, and switches for the interface, its shadows, its
// outlines and the particles.
class PlusButton : public Tracked {
 public:
  explicit PlusButton(const Node& root);

 private:
  // One kind of effect on all graphics of the game's interface. An effect is a size, and off at 0.
  class EffectSwitch {
   public:
    using SizeOf = float* (*)(Graphic&);

    explicit EffectSwitch(SizeOf sizeOf) : sizeOf_(sizeOf) {}
    // True when no effect is held off afterwards.
    bool Toggle();

   private:
    SizeOf sizeOf_;
    std::vector<std::pair<Handle<Graphic>, float>> held_;
  };

  void ToggleLayer();
  void GrantMoney();
  void ClearMoney();
  void ToggleUI();
  void ToggleShadows() { SetSignal(shadowsImage_, shadows_.Toggle()); }
  void ToggleOutlines() { SetSignal(outlinesImage_, outLine_.Toggle()); }
  void ToggleParticles();

  Handle<Node> layer_;
  Handle<Image> uiImage_;
  Handle<Image> shadowsImage_;
  Handle<Image> particlesImage_;
  Handle<Image> outlinesImage_;
  bool isOpenUI_ = true;
  EffectSwitch shadows_;
  EffectSwitch outLine_;
  std::vector<Handle<ParticleSystem>> activeParticleSystems_;
};

}  // namespace millrace
