#include <fstream>
#include <thread>

#include "engine/math/random.h"
#include "engine/resources/resources.h"
#include "engine/ui/controls/button.h"
#include "services/ads/ad_manager.h"
#include "services/core/main_thread_dispatcher.h"
#include "services/gate/age_signals_mgr.h"
#include "services/gate/tracking.h"
#include "services/services_test.h"
#include "services/zq_rate_mgr.h"

namespace millrace::Veltro {
namespace {

using GateTest = ServicesTest;

TEST_F(GateTest, TheShippedSettingsStartEveryServiceWithinTwoSecondsAndJournalNoSecret) {
  Host::Get().saveDir = TempDir();
  // Drawn from a copy, so the game's own generator stays put. Its next draw must be the same after
  // the startup, or the services would change what the game rolls.
  const std::uint64_t nextDraw = Random(Rng()).NextBits();
  Wake();
  EXPECT_EQ(GateResult(), std::nullopt);
  EXPECT_EQ(Sent("mediation"), 0);
  RunFor(2);

  EXPECT_EQ(GateResult(), true);
  EXPECT_TRUE(AdManager::Instance().IsRewardADReady());
  for (const char* line : {"mediation consent true", "product start", "app-events activate",
                           "attribution uninstall-token", "second-attribution start",
                           "business start", "remote-config activate"}) {
    EXPECT_EQ(Sent(line), 1) << line;
  }
  EXPECT_EQ(Rng().NextBits(), nextDraw);

  std::ifstream file(TempDir() / Journal::kFileName);
  const std::string journal(std::istreambuf_iterator<char>(file), {});
  EXPECT_THAT(journal, testing::HasSubstr("product start\n"));
  for (const std::string& secret :
       {Settings().maxSDKKey, Settings().SingularAPIkey, Settings().SingularSecretkey,
        Settings().DefaultAppsFlyerDevKey, Settings().androidTikTokAppSecret,
        std::string(AppAnalyticsStandIn::kPushToken)}) {
    EXPECT_THAT(journal, testing::Not(testing::HasSubstr(secret)));
    EXPECT_EQ(Logged(secret), 0);
  }
}

TEST_F(GateTest, TheJournalKeepsOnlyItsNewestLines) {
  Host::Get().saveDir = TempDir();
  for (int i = 0; i < 3500; ++i) Outside().journal.Add(std::to_string(i));
  // Of 0 to 3499 the newest thousand stay in memory. The file is not cut at every line and may run
  // longer, here to 1499.
  EXPECT_EQ(Outside().journal.Lines().front(), "2500");
  std::ifstream file(TempDir() / Journal::kFileName);
  EXPECT_EQ(std::count(std::istreambuf_iterator<char>(file), {}, '\n'), 1499);
}

TEST_F(GateTest, EndsWhateverTheServicesDoAndNeverClaimsConsentThatWasNotGiven) {
  const struct {
    const char* name;
    std::function<void(StandIns&)> script;
    float endsAfter;  // Seconds, give or take one.
    bool consent;
  } cases[] = {
      {"slow consent", [](auto& s) { s.consent.update.delay = 20; }, 20, true},
      {"consent fails", [](auto& s) { s.consent.update.outcome = Outcome::Fail; }, 0, false},
      {"consent throws", [](auto& s) { s.consent.broken = true; }, 0, false},
      {"consent silent", [](auto& s) { s.consent.update.outcome = Outcome::Silence; }, 60, false},
      {"form left open", [](auto& s) { Prefs::SetInt(s.consent.kStatusKey, 2); }, 60, false},
      {"stored consent",
       [](auto& s) {
         // With a stored status of 3 the gate does not wait for the silent update.
         Prefs::SetInt(s.consent.kStatusKey, 3);
         s.consent.update.outcome = Outcome::Silence;
       },
       0, true},
      {"age fails", [](auto& s) { s.ageSignals.check.outcome = Outcome::Fail; }, 0, true},
      {"age silent", [](auto& s) { s.ageSignals.check.outcome = Outcome::Silence; }, 5, true},
      {"consent restarts the watchdog",
       [](auto& s) {
         // Consent arrives at 20 seconds and gives the watchdog a new 60. The broken age check
         // never answers, so the gate ends at 20 + 60 = 80.
         s.consent.update.delay = 20;
         s.ageSignals.broken = true;
       },
       80, true},
      {"editor",
       [](auto& s) {
         s.device.isEditor = true;
         s.consent.update.delay = 20;
       },
       0, false},
      {"clock before 2024", [this](auto&) { now = 1.6e9; }, 0, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    each.script(Outside());
    // Read after the script, as the last case moves the clock. Reinstall does not put `now` back,
    // so a case added below that one would also run before 2024.
    const double began = now;
    Wake();
    ASSERT_TRUE(RunUntil([] { return GateResult().has_value(); }, 90));
    EXPECT_NEAR(now - began, each.endsAfter, 1);
    RunFor(1);
    EXPECT_EQ(Sent("mediation start"), 1);
    EXPECT_EQ(Sent("mediation consent true"), each.consent);
    EXPECT_TRUE(AdManager::Instance().IsRewardADReady());
    Reinstall();
  }
}

TEST_F(GateTest, TheConsentFormDecidesWhatTheAdsAreTold) {
  for (const auto& [button, told] : {std::pair{"btnDecline", "false"}, {"btnAccept", "true"}}) {
    // Only the first round sets the status. The second runs on what declining stored, and the form
    // has to open again.
    if (!Prefs::HasKey(ConsentStandIn::kStatusKey)) Prefs::SetInt(ConsentStandIn::kStatusKey, 2);
    Start();
    EXPECT_EQ(GateResult(), std::nullopt);
    Scene::Top().Require<Button>(fmt::format("ConsentForm(Clone)/Card/{}", button))->onClick();
    RunFor(1);
    EXPECT_EQ(Sent(fmt::format("mediation consent {}", told)), 1);
    NextRun();
  }
  Start();
  EXPECT_EQ(Sent("consent form"), 0);
}

TEST_F(GateTest, MinorsGetRestrictedAds) {
  // The signals are a status, then the lower and upper age; a missing lower age reads as 0. With
  // status 5 an upper age of 12 restricts and 13 does not, while status 1 restricts even with 15.
  const struct {
    AgeSignals signals;
    bool restricted;
    const char* description;
  } cases[] = {{{0}, false, "18+ (Verified)"},
               {{1, 13, 15}, true, "13-15"},
               {{3}, true, "SupervisedApprovalDenied"},
               {{5, {}, 12}, true, "0-12"},
               {{5, 10, 13}, false, "10-13"},
               {{5, 10}, false, "10+"},
               {{9}, false, "N/A"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.description);
    Outside().ageSignals.signals = each.signals;
    Start();
    EXPECT_EQ(Sent("mediation do-not-sell true"), each.restricted);
    EXPECT_EQ(Sent("mediation consent false"), each.restricted);
    EXPECT_EQ(ZQSDKBundleBehaviour::GetAgeSignalsResult()->GetAgeRangeDescription(),
              each.description);
    Reinstall();
  }
}

TEST_F(GateTest, AnAgeAnswerAfterTheTimeLimitIsIgnored) {
  Outside().ageSignals.signals = {1};
  // Past the 5 seconds that the age check is given. By then the sequence has moved from 1 to 2, so
  // the answer, which would have restricted ads, no longer fits.
  Outside().ageSignals.check.delay = 7;
  Wake();
  RunFor(8);
  EXPECT_EQ(AgeSignalsMgr::Instance().LastError()->errorCode, AgeSignalsMgr::TIMEOUT_ERROR_CODE);
  EXPECT_EQ(Logged("Ignoring outdated success callback (seq 1 vs 2)"), 1);
  EXPECT_FALSE(ZQSDKBundleBehaviour::ShouldRestrictAds());
}

TEST_F(GateTest, AFailedStartIsNotTriedAgain) {
  Outside().mediation.broken = true;
  Start();
  ExpectError("SDK初始化失败");
  Outside().mediation.broken = false;
  ZQSDKBundleBehaviour::RequestFallbackATT("test");
  // Longer than the 60 second watchdog: neither it nor the fallback request may begin a second
  // attempt, even though mediation would work by now.
  RunFor(70);
  EXPECT_EQ(GateResult(), false);
  EXPECT_EQ(Sent("mediation start"), 0);
}

TEST_F(GateTest, OnIosTrackingIsAskedForBetweenConsentAndAge) {
  // The last number is how often the device is asked. A failure is tried three times before the
  // state is Failed; silence is asked twice and ends as Completed, yet not authorized.
  const std::tuple<Outcome, ATTState, int> cases[] = {{Outcome::Succeed, ATTState::Completed, 1},
                                                      {Outcome::Fail, ATTState::Failed, 3},
                                                      {Outcome::Silence, ATTState::Completed, 2}};
  for (const auto& [outcome, state, requests] : cases) {
    Host::Get().platform = PlatformKind::IOS;
    Outside().device.tracking.outcome = outcome;
    Wake();
    RunFor(0.4f);
    EXPECT_EQ(Sent("age"), 0);
    EXPECT_TRUE(RunUntil([] { return GateResult() == true; }, 61));
    EXPECT_EQ(Tracking::CurrentATTState(), state);
    EXPECT_EQ(Sent("device request-tracking"), requests);
    EXPECT_EQ(Tracking::IsAdvertisingTrackingAuthorized(), outcome == Outcome::Succeed);
    EXPECT_EQ(Sent("business start"), 0);
    Reinstall();
  }
}

TEST_F(GateTest, AnOpenTrackingPromptHoldsTheServicesEvenAfterTheAgeAnswer) {
  Host::Get().platform = PlatformKind::IOS;
  Outside().consent.update.delay = 1;
  Outside().ageSignals.check.delay = 2;
  Outside().device.tracking.delay = 5;
  // Age can answer by 1 + 2 = 3 seconds, so at 4 it is the prompt, open for 5, that holds the
  // gate.
  Wake();
  ZQSDKBundleBehaviour::RequestFallbackATT("test");
  RunFor(4);
  EXPECT_EQ(GateResult(), std::nullopt);
  RunFor(4);
  EXPECT_EQ(GateResult(), true);
}

TEST_F(GateTest, BetaVersionsComeBeforeTheirRelease) {
  // Missing parts count as 0 and numbers compare by value, so 10 is above 9 and beta10 above
  // beta2.
  EXPECT_EQ(Tracking::CompareVersions("1.2", "1.2.0"), 0);
  EXPECT_EQ(Tracking::CompareVersions("1.10", "1.9"), 1);
  EXPECT_EQ(Tracking::CompareVersions("2.0-beta1", "2.0"), -1);
  EXPECT_EQ(Tracking::CompareVersions("2.0-beta10", "2.0-beta2"), 1);
}

TEST_F(GateTest, TheRootRefusesABadPlaceMissingSettingsAndATwin) {
  SpawnYaml("ZQSDKBundleBehaviour:", Node::Create("Parent"));
  ExpectError("root level");
  const std::filesystem::path assets = Resources::Folder();
  // An empty folder has no settings file. SpawnYaml provides the template itself, so that is not
  // missed. The real folder has to be back before the next Wake.
  Resources::SetFolder(TempDir());
  Wake();
  ExpectError("Can't find ZQSDKBundle Settings file.");

  Resources::SetFolder(assets);
  Wake();
  const Handle<Node> twin = SpawnYaml("ZQSDKBundleBehaviour:");
  RunFor(1);
  EXPECT_FALSE(twin);
  EXPECT_EQ(Sent("consent start"), 1);
}

using WithoutServicesTest = EngineTest;

TEST_F(WithoutServicesTest, TheGameCanCallWhatItNeeds) {
  SDKBundle::TrackCustomEvent("Building", {12});
  SDKBundle::LevelTotalEvent();
  ZQRateMgr::ShowRate();
  bool failed = false;
  AdManager::Instance().ShowRewardAD(
      "Spin", [] { FAIL(); }, [&] { failed = true; });
  AdManager::Instance().ShowInterstitialAD();
  RunFor(1);
  EXPECT_TRUE(failed);
}

// Services that answer on threads of their own, as those of a phone do.
struct ThreadedServices : AgeSignalsSdk, BusinessSdk {
  void CreateManager() override {}
  void Check(std::function<void(AgeSignals)> onSuccess,
             std::function<void(AgeSignalsFailure)>) override {
    threads.emplace_back(onSuccess, AgeSignals{1});
  }
  void Initialize(const Config&, Action onSuccess, std::function<void(int, std::string)>) override {
    threads.emplace_back(onSuccess);
  }
  void TrackAdRevenue(const EventProperties&) override { ++impressions; }

  // A plain int, so the calls have to come on the main thread, where the test reads it.
  int impressions = 0;
  // Each thread is joined on destruction. As the last member they finish while the rest of the
  // object still lives.
  std::vector<std::jthread> threads;
};

using ThreadTest = ServicesTest;

TEST_F(ThreadTest, AnswersFromOtherThreadsReachTheServices) {
  const auto services = std::make_shared<ThreadedServices>();
  InstallSdk<AgeSignalsSdk>(services);
  InstallSdk<BusinessSdk>(services);
  Wake();
  // Frames of no length, so that no time limit runs out however late a thread is.
  RunUntil([&] { return !services->threads.empty(); });
  while (!GateResult()) RunFrame(0);
  RunFor(1);
  EXPECT_EQ(Sent("mediation do-not-sell true"), 1);
  while (services->impressions == 0) Impression(0);
}

TEST_F(ThreadTest, TheDispatcherRunsEveryActionOnTheMainThreadUntilTheGameEnds) {
  constexpr int kThreads = 4;
  constexpr int kCalls = 500;
  int sum = 0;
  // The id is taken here, on the main thread. The body enqueues again, so the dispatcher has to
  // accept an action while it runs another.
  const auto add = MainThreadDispatcher::Wrap([&, main = std::this_thread::get_id()](int amount) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    MainThreadDispatcher::Instance().Enqueue([&sum, amount] { sum += amount; });
  });
  // Must be logged without stopping the actions behind it.
  MainThreadDispatcher::Instance().Enqueue([] { throw std::runtime_error("a bad action"); });
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([add] {
      for (int call = 0; call < kCalls; ++call) add(1);
    });
  }
  while (sum < kThreads * kCalls) Step();
  ExpectError("a bad action");

  threads.emplace_back([add] { add(1); });
  NextRun();
  // Joins the thread, so the call has surely been made before the sum is read. No frame ran
  // between it and the quit, and its action must not run in the new game either.
  threads.clear();
  EXPECT_EQ(sum, kThreads * kCalls);
}

}  // namespace
}  // namespace millrace::Veltro
