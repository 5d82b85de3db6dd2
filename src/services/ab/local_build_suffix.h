#pragma once

namespace millrace::Veltro {

// A/B groups without a server: draws one of the settings' `manualBuilds` for each application
// version, keeps it, and reports version and suffix as the build of product analytics. Does nothing
// unless the settings ask for local builds.
void ApplyLocalBuildSuffix();

}  // namespace millrace::Veltro
