/*
 * Calls the resolution adapter and then the safe area adapter whenever the application gains
 * focus. Awake only looks them up on its own node, and ApplyAll skips one that is absent.
 */
#include "ui/adapt/universal_ui_adapter.h"

#include "engine/resources/fields.h"
#include "ui/adapt/safe_area_adapter.h"
#include "ui/adapt/ui_resolution_adapter.h"

namespace millrace::SafeAreaPlugin {

const RegisterComponent<UniversalUIAdapter> kUniversalUIAdapter;

void UniversalUIAdapter::Describe(Fields& field) {
  field("adaptOnAwake", adaptOnAwake);
  field("adaptOnApplicationFocus", adaptOnApplicationFocus);
}

void UniversalUIAdapter::Awake() {
  // Applies nothing yet, as each adapter has its own Start for that. When this is off, handles
  // that nothing else has set are still empty at the next focus.
  if (adaptOnAwake) FindAdapters();
}

void UniversalUIAdapter::OnApplicationFocus(bool focused) {
  if (focused && adaptOnApplicationFocus) ApplyAll();
}

void UniversalUIAdapter::TestApplyAllAdaptations() {
  FindAdapters();
  ApplyAll();
}

void UniversalUIAdapter::FindAdapters() {
  if (!safeAreaAdapter) safeAreaAdapter = GetNode().Get<SafeAreaAdapter>();
  if (!resolutionAdapter) resolutionAdapter = GetNode().Get<UIResolutionAdapter>();
}

void UniversalUIAdapter::ApplyAll() {
  if (resolutionAdapter) resolutionAdapter->ApplyResolutionAdaptation();
  if (safeAreaAdapter) safeAreaAdapter->ApplySafeArea();
}

}  // namespace millrace::SafeAreaPlugin
