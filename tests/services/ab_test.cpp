/*
 * Checks how a remote document puts a device into a test group, and which parameters and build
 * version follow from that. Most tests go through GroupFor, which begins a run, supplies the
 * document, applies a script to the settings and the simulated device, starts the services and
 * returns the group. Preferences outlive a run, so the order of the calls within a test is part of
 * what it checks. The last test leaves this path and asks the provider directly, while one step of
 * the simulated SDK stays silent.
 */
#include "engine/resources/resources.h"
#include "services/ab/firebase_remote_config_provider.h"
#include "services/ab/remote_values.h"
#include "services/services_test.h"

namespace millrace::Veltro {
namespace {

// The stand-in's device falls into bucket 56 of 100, and draws 3 of 4 for its group.
constexpr char kFourGroups[] =
    R"({"w": {"ab_weight": 1}, "x": {"ab_weight": 1}, "y": {"ab_weight": 1}, "z": {"ab_weight": 1}})";

class ABTest : public ServicesTest {
 protected:
  // The doubled braces are fmt's escapes for single ones. The groups are pasted in unchecked,
  // which lets a test pass something that is not an object.
  static std::string Document(int ratio, std::string_view groups) {
    return fmt::format(R"({{"default_config": {{"ab_user_ratio": {}}}, "ab_groups": {}}})", ratio,
                       groups);
  }
  // The group of a new run that is served this document.
  std::string GroupFor(const std::string& document, const Action& script = {}) {
    NextRun();
    Resources::Provide("SDKBundle/RemoteConfig/ab_config_android_v2.json", document);
    // Runs before Start, so that the first fetch and the draw already see what the script has
    // changed.
    CallCopy(script);
    Start();
    EXPECT_EQ(Sent("product start"), 1);
    return SDKBundle::GetCurrentABGroup();
  }
};

TEST_F(ABTest, RatioWeightsAndConditionsChooseTheGroup) {
  // The bucket has to lie below the ratio: 56 of 56 is out, 56 of 57 is in. Draw 3 then passes w,
  // x and y, with a weight of 1 each, and lands on z. The weights 2147483647 and 1 add up to one
  // more than a 32-bit int holds, and b must still win.
  const std::pair<std::string, const char*> cases[] = {
      {Document(56, kFourGroups), "default"},
      {Document(57, kFourGroups), "z"},
      {Document(100, "{}"), "default"},
      {Document(100, R"({"a": {"ab_weight": 0}})"), "default"},
      {Document(
           100,
           R"({"a": {"condition": {"first_app_version": {"min": "1.0.1"}}}, "b": {"condition": {"first_app_version": {"max": "1"}, "country": ["XX"]}}})"),
       "b"},
      {Document(100, R"({"a": {"ab_weight": -5}, "b": {"ab_weight": 1}})"), "a"},
      {Document(
           100,
           R"({"a": {"ab_weight": 0}, "b": {"ab_weight": 2147483647}, "c": {"ab_weight": 1}})"),
       "b"},
      {R"({"default_config": {"ab_user_ratio": 100, "condition": {"first_app_version": {"min": "2"}}}, "ab_groups": {"a": {}}})",
       "default"},
  };
  for (const auto& [document, group] : cases) {
    // A group once given is kept, so without this each case would answer with the group of the one
    // before.
    Prefs::DeleteAll();
    EXPECT_EQ(GroupFor(document), group) << document;
  }
}

TEST_F(ABTest, AGroupStaysUntilTheDocumentDropsIt) {
  EXPECT_EQ(GroupFor(Document(100, R"({"b2": {}})")), "b2");
  EXPECT_EQ(Sent("product build 1.0.0b2"), 1);
  EXPECT_EQ(Sent("app-analytics event ab_exposure ab_group=b2"), 1);
  // The document lists a single group, so the 2 comes from the name and not from a position; -1
  // would be the fallback.
  EXPECT_EQ(SDKBundle::GetCurrentABGroupIndex(-1), 2);

  // Neither a ratio of 0 nor a weight of 0 takes the group away, for both only matter in a new
  // draw.
  EXPECT_EQ(GroupFor(Document(0, R"({"a": {}, "b2": {"ab_weight": 0}})")), "b2");
  // With no document at all the stored group still holds.
  EXPECT_EQ(GroupFor("", [] { Outside().remoteConfig.fetch.outcome = Outcome::Fail; }), "b2");
  ExpectError("FetchAsync 失败: SdkError (ErrorCode: 1): no network");
  // Dropping b2 costs the device its group for this run; the same document gives it a new one only
  // in the next.
  EXPECT_EQ(GroupFor(Document(100, R"({"2.0.1": {}})")), "default");
  EXPECT_EQ(Sent("app-analytics property ab_group="), 1);
  EXPECT_EQ(GroupFor(Document(100, R"({"2.0.1": {}})")), "2.0.1");
  // A group named like a whole version replaces the build version, where b2 above was appended to
  // it.
  EXPECT_EQ(SDKBundle::GetFullBuildVersion(), "2.0.1");
}

TEST_F(ABTest, ADeviceWithoutAnIdKeepsTheOneMadeForIt) {
  const auto noId = [] { Outside().device.uniqueId = "00000000-0000-0000-0000-000000000000"; };
  GroupFor(Document(100, "{}"), noId);
  const std::string id = DeviceId();
  // The 4 that opens the third block marks a random UUID, version 4.
  EXPECT_THAT(
      id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}"));
  // The device still reports no id of its own, so an equal result can only come from what the
  // first run stored.
  GroupFor(Document(100, "{}"), noId);
  EXPECT_EQ(DeviceId(), id);
}

TEST_F(ABTest, AHostileDocumentIsLoggedAndLeavesTheLastGroup) {
  // Well-formed but nested 50,000 deep, which could exhaust the stack of a recursive parser, so it
  // has to be refused as well.
  const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
  const std::string documents[] = {"<html>",
                                   "[]",
                                   R"({"ab_groups": {"a": {}}})",
                                   Document(100, "[1]"),
                                   Document(100, R"({"a": {"ab_weight": 99999999999}})"),
                                   Document(100, R"({"a": {"params": {"p": )" + deep + "}}}")};
  // The first round starts without a group. The valid document after it puts the device into b,
  // which the second round must then leave in place.
  for (const char* lastGroup : {"default", "b"}) {
    for (const std::string& document : documents) {
      EXPECT_EQ(GroupFor(document), lastGroup);
      ExpectError("解析RemoteConfig失败");
    }
    GroupFor(Document(100, R"({"b": {}})"));
  }
}

TEST_F(ABTest, ParametersAreLaidOverTheDefaultsConvertedAndCached) {
  GroupFor(
      R"({"default_config": {"ab_user_ratio": 100, "params": {"n": 1, "half": 2.5, "word": "abc", "huge": 1e30}},
               "ab_groups": {"a": {"params": {"n": 5, "on": "TRUE", "list": [1, 2], "quoted": "[3]"}}}})");
  // This run gets no document, so the values below come from what the run before has cached.
  GroupFor("");
  // The group's 5 lies over the default 1, while half, which the group does not name, keeps its
  // default.
  EXPECT_EQ(SDKBundle::GetRemoteValue("n", 0), 5);
  EXPECT_EQ(SDKBundle::GetRemoteValue("half", 0), 2);
  EXPECT_EQ(SDKBundle::GetRemoteValue<std::string>("half", ""), "2.5");
  EXPECT_TRUE(SDKBundle::GetRemoteValue("on", false));
  // A word, a number beyond the range of int and an absent key each give the caller's fallback.
  for (const char* key : {"word", "huge", "missing"})
    EXPECT_EQ(SDKBundle::GetRemoteValue(key, 7), 7);
  EXPECT_EQ(SDKBundle::GetRemoteObject<std::vector<int>>("list", {}), (std::vector{1, 2}));
  // A string that itself holds JSON is parsed once more.
  EXPECT_EQ(SDKBundle::GetRemoteObject<std::vector<int>>("quoted", {}), std::vector{3});
  EXPECT_EQ(SDKBundle::GetRemoteConfigJson<ABParams>("ab_config_android").at("default_config").text,
            R"({"ab_user_ratio":0})");
}

TEST_F(ABTest, OverridesCountOnlyInDeveloperMode) {
  const std::string document = Document(0, R"({"b": {"params": {"n": 1, "m": 2}}})");
  const auto developer = [] {
    Settings().enableDevMode = true;
    Outside().device.isEditor = true;
  };
  // Made before developer mode is on, this call has no effect, even though the run after it is in
  // that mode. The same call below comes when the mode is already on, and counts.
  SDKBundle::TestForceABGroup("b");
  EXPECT_EQ(GroupFor(document, developer), "default");

  SDKBundle::TestForceABGroup("b");
  SDKBundle::TestOverrideRemoteParam("n", "9");
  EXPECT_EQ(GroupFor(document, developer), "b");
  EXPECT_EQ(SDKBundle::GetRemoteValue("n", 0), 9);
  EXPECT_THAT(SDKBundle::TestGetABSnapshot(), testing::HasSubstr("overrideGroup    : b\n"));

  // With the forced group and the parameter gone, a ratio of 0 leaves the device in the default
  // group and n at the caller's fallback.
  ABManager::ClearLocalData();
  EXPECT_EQ(GroupFor(document), "default");
  EXPECT_EQ(SDKBundle::GetRemoteValue("n", 0), 0);
}

TEST_F(ABTest, ALocalSuffixIsDrawnOnceForEachVersion) {
  const auto buildFor = [this](const char* version, const char* onlyEntry) {
    GroupFor("", [=] {
      Settings().buildNumberConfigSource = BuildNumberConfigSource::Local;
      // With a single entry the draw has only one possible outcome.
      Settings().manualBuilds = {onlyEntry};
      Outside().device.appVersion = version;
    });
    EXPECT_EQ(Sent("product build " + SDKBundle::GetFullBuildVersion()), 1);
    return SDKBundle::GetFullBuildVersion();
  };
  // A blank entry gives the suffix 01. The same version then keeps it although the entry is now B;
  // version 1.1. draws afresh and gets B without its spaces.
  EXPECT_EQ(buildFor("1.0.", " "), "1.0.01");
  EXPECT_EQ(buildFor("1.0.", "B"), "1.0.01");
  EXPECT_EQ(buildFor("1.1.", " B "), "1.1.B");
}

TEST_F(ABTest, TheProviderAnswersEveryWaiterWhicheverStepHangs) {
  const struct {
    Reply RemoteConfigStandIn::*hangs;
    float seconds;
    bool fetched;
    int setupStepsGivenUp;  // Settings and defaults each say so when the fetch goes on without
                            // them.
  } cases[] = {{&RemoteConfigStandIn::setup, 20, true, 2},
               {&RemoteConfigStandIn::fetch, 40, false, 0},
               {&RemoteConfigStandIn::activate, 10, false, 0}};
  for (const auto& each : cases) {
    (Outside().remoteConfig.*each.hangs).outcome = Outcome::Silence;
    FirebaseRemoteConfigProvider provider;
    std::vector<bool> answers;
    const auto ask = [&](const char* key) {
      provider.FetchConfig(key, [&](const auto& text) { answers.push_back(text.has_value()); });
    };
    const double began = now;
    ask("ab_config_android_v2");
    // Asked while the first request is pending: it shares that fetch, and a key that the result
    // lacks is answered with nothing.
    ask("unknown");
    RunUntil([&] { return !answers.empty(); });
    // A poll lasts a whole number of frames, so a little more than its tenth of a second.
    EXPECT_NEAR(now - began, each.seconds * 1.1, each.seconds * 0.1 + 0.5);
    // Answered within the call, as no time runs before the check, and without a second fetch.
    ask("ab_config_android_v2");
    EXPECT_THAT(answers, testing::ElementsAre(each.fetched, false, each.fetched));
    EXPECT_EQ(Sent("remote-config fetch"), 1);
    EXPECT_EQ(Logged("超时 (10s)，继续 Fetch"), each.setupStepsGivenUp);
    // Brings the silenced step back, so that the next case has only its own one hanging.
    Reinstall();
  }
}

}  // namespace
}  // namespace millrace::Veltro
