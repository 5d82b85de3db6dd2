#pragma once

#include "foundation/singletons/singleton_mono_behavior.h"

namespace millrace {

// The boot object. It loads the tables, starts the managers and builds the world, and from then on
// is the one place from which the economy and the world are ticked. It also saves the game when the
// player leaves.
class Launch : public SingletonMonoBehavior<Launch> {
 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { Leave(); }

  // A throw ends it, and the game loop then stays closed.
  Task InitClient();
  static void InitLogic();
  static void InitView();
  static void UpdateView();
  static void Leave();
  static void SaveData();
};

}  // namespace millrace
