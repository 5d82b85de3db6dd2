#pragma once

#include "engine/scene/component.h"

namespace millrace::SafeAreaPlugin {

class SafeAreaAdapter;
class UIResolutionAdapter;

// Applies the two adapters of its node again when the player comes back to the game: the screen may
// have changed in the meantime.
class UniversalUIAdapter : public Component {
 public:
  void TestApplyAllAdaptations();

  void Describe(Fields& field) override;

  Handle<SafeAreaAdapter> safeAreaAdapter;
  Handle<UIResolutionAdapter> resolutionAdapter;
  bool adaptOnAwake = true;
  bool adaptOnApplicationFocus = true;

 private:
  void Awake() override;
  void OnApplicationFocus(bool focused) override;

  void FindAdapters();
  void ApplyAll();
};

}  // namespace millrace::SafeAreaPlugin
