#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace millrace {

enum class FxCoinType { Coin, Diamond };

// One pooled currency icon. It jumps out from where something was won, flies to its balance, and
// pays its value in on arrival.
class FxCoinProxy : public Component {
 public:
  // Points are world positions of the interface, or of the 3D world where a flag says so.
  struct Flight {
    Vec3 start = kZero;
    Vec3 target = kZero;
    float radius = 0.75f;  // How far it jumps out.
    float size = 1;
    bool startWorldToUI = false;
    bool targetWorldToUI = false;
    double value = 0;
  };

  // An icon on the front canvas; empty, and logged, when there is no template.
  static Handle<FxCoinProxy> Take();
  // `count` icons that share the flight's value, `interval` seconds apart.
  static void ShowFlyEffect(FxCoinType type, Flight flight, int count, float interval = 0);

  // `point` turned about `center` by so many degrees, in the centre's x-z plane with `yAxis` and
  // else in its x-y plane.
  static Vec3 GetRotPos(Vec3 point, Vec3 center, float angle, bool yAxis);

  void SetData(FxCoinType type);
  // Only the picture: it goes on paying into the balance that it last did.
  void SetData(std::string_view icon);
  void Spawn(const Flight& flight);
  // Back to the pool, without paying.
  void ClearData();

 private:
  Vec3 OnCanvas(Vec3 point, bool worldToUI);
  void Collect();
  void Arrive();

  Vec3 targetPos_ = kZero;
  Tween tweener_;
  double singleValue_ = 0;
  FxCoinType fxCoinType_ = FxCoinType::Coin;
};

}  // namespace millrace
