#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace millrace {

// Small sprites that fly out of its rectangle, tumble and fade: coins, sparkles, confetti.
class UiParticles : public Graphic {
 public:
  UiParticles() { raycastTarget = false; }

  // Throws one burst, and goes on at `rate` until it is stopped.
  void Play();
  // Those in the air fly on.
  void Stop() { playing_ = false; }
  int Count() const { return static_cast<int>(particles_.size()); }

  void Paint(Painter& painter) const override;
  void Describe(Fields& field) override;

  const Sprite* sprite = nullptr;  // None gives scraps of paper.
  std::vector<Color> colors;       // Each particle takes one; none is `color`.
  int burst = 12;
  float rate = 0;  // A second.
  bool playOnEnable = false;
  // Each particle draws its own from these ranges.
  Vec2 life{0.6f, 0.9f};
  Vec2 speed{300, 600};
  Vec2 size{32, 48};
  Vec2 angle{-40, 40};  // Degrees from straight up.
  float spin = 180;     // Degrees a second, at most, either way.
  float gravity = 1200;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float spin;
    float life;
    float age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Emit();

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  float due_ = 0;
};

}  // namespace millrace
