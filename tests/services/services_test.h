#pragma once

#include "engine/core/host.h"
#include "engine/frame.h"
#include "engine/store/prefs.h"
#include "platform/standins/stand_ins.h"
#include "services/sdk_bundle.h"
#include "services/zq_sdk_bundle_behaviour.h"
#include "support/engine_test.h"

namespace millrace::Veltro {

// The services with the shipped settings and the stand-ins, and nothing of the game. A test changes
// the settings and scripts the stand-ins before it calls Wake or Start.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { InstallStandIns(); }

  static StandIns& Outside() { return *StandIns::Find(); }
  static SDKBundleSettings& Settings() { return *SDKBundleSettings::Load(); }
  // How many lines of this run's journal begin with these words.
  static int Sent(std::string_view words) { return Outside().journal.Count(words); }
  static std::optional<bool> GateResult() {
    return ZQSDKBundleBehaviour::Instance()->IsInitialized();
  }

  void Wake() { SpawnYaml("ZQSDKBundleBehaviour:"); }
  // Long enough for every service that answers promptly to be up.
  void Start() {
    Wake();
    RunFor(2);
  }
  // A new run on the same store, with fresh settings and stand-ins; not yet woken.
  void NextRun() {
    Restart();
    InstallStandIns();
  }
  // The same on an empty store, with the errors so far forgotten.
  void Reinstall() {
    NextRun();
    Prefs::DeleteAll();
    TakeErrors();
    logLines.clear();
  }

  void Impression(double revenue, AdFormat format = AdFormat::Rewarded) {
    Outside().mediation.Callbacks(format).revenuePaid("unit",
                                                      {.revenue = revenue, .networkName = "Net"});
  }
  int Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [text](const std::string& line) { return line.find(text) != line.npos; }));
  }
  void ExpectError(const std::string& text) {
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(text)));
  }
};

}  // namespace millrace::Veltro
