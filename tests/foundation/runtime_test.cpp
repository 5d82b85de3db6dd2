#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/core/host.h"
#include "engine/frame.h"
#include "engine/resources/resources.h"
#include "foundation/nq_easy_method.h"
#include "foundation/nq_tools.h"
#include "foundation/object_pool.h"
#include "foundation/save/local_save_list.h"
#include "foundation/sound_mgr.h"
#include "foundation/tables/ref_enums.h"
#include "foundation/time_mgr.h"
#include "foundation/tool_mgr.h"
#include "support/foundation_test.h"

namespace millrace {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using SendTest = FoundationTest;

struct Receiver : Tracked {
  void Count() { ++calls; }
  int calls = 0;
};

TEST_F(SendTest, DeliversToThoseRegisteredWhenItBeganWhoAreStillAlive) {
  Receiver twice, removed, added;
  auto destroyed = std::make_unique<Receiver>();
  // Registered before the others, so that its changes to the list come while their turns are still
  // ahead.
  Listen(SendType::SaveGame, [&](const Payload&) {
    Send::UnregisterMsg(SendType::SaveGame, &removed, &Receiver::Count);
    Send::RegisterMsg(SendType::SaveGame, &added, &Receiver::Count);
    destroyed.reset();
  });
  for (Receiver* receiver : {&twice, &twice, &removed}) {
    Send::RegisterMsg(SendType::SaveGame, receiver, &Receiver::Count);
  }
  Send::RegisterMsg(SendType::SaveGame, destroyed.get(), [](const Payload&) { FAIL(); });

  Send::SendMsg(SendType::SaveGame);
  // The receiver registered twice is called once. The one removed during the delivery still gets
  // this message, and the one added has to wait for the next.
  EXPECT_EQ(std::tuple(twice.calls, removed.calls, added.calls), std::tuple(1, 1, 0));
  Send::UnregisterAll(&twice);
  Send::SendMsg(SendType::SaveGame);
  EXPECT_EQ(std::tuple(twice.calls, removed.calls, added.calls), std::tuple(1, 1, 1));
}

TEST_F(SendTest, AThrowEndsTheDeliveryAndReachesTheSender) {
  Listen(SendType::FocusOn, [](const Payload&) { throw std::runtime_error("broken"); });
  // Listen returns a reference to a running count, so it is read after the send and shows what
  // happened since.
  const int& later = Listen(SendType::FocusOn);
  EXPECT_THROW(Send::SendMsg(SendType::FocusOn), std::runtime_error);
  EXPECT_EQ(later, 0);
}

TEST_F(SendTest, ValuesKeepTheirExactTypes) {
  Receiver object;
  Listen(SendType::ShowTip, [&](const Payload& payload) {
    EXPECT_EQ(payload.Get<MissionType>(0), MissionType::Earn);
    EXPECT_EQ(payload.Get<double>(1), 2.5);
    EXPECT_EQ(payload.Get<std::string>(2), "text");
    EXPECT_EQ(payload.Get<Receiver*>(3), &object);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Each of these four reads is wrong in its own way: another enum, float for double, another
    // pointer type, and an index past the end. Each gives a default value and logs one error,
    // hence the four counted after the send.
    EXPECT_EQ(payload.Get<BoostType>(0), BoostType{});
    EXPECT_EQ(payload.Get<float>(1), 0);
    EXPECT_EQ(payload.Get<Node*>(3), nullptr);
    EXPECT_EQ(payload.Get<int>(4), 0);
  });
  Send::SendMsg(SendType::ShowTip, MissionType::Earn, 2.5, "text", &object);
  EXPECT_THAT(TakeErrors(), SizeIs(4));
}

using LocalSaveTest = FoundationTest;

TEST_F(LocalSaveTest, OnlyOneIsTrueAndAnEnumKeyIsItsName) {
  LocalSave::SetInt(MissionType::Earn, 2);
  EXPECT_EQ(LocalSave::GetInt("Earn"), 2);
  // The stored 2 is not 1 and so reads as false; the default of true serves only for an absent
  // key.
  EXPECT_FALSE(LocalSave::GetBool("Earn", true));
  EXPECT_TRUE(LocalSave::GetBool("absent", true));
}

TEST_F(LocalSaveTest, ADictionaryIsWrittenAsTwoListsInItsOwnOrder) {
  using Json = nlohmann::ordered_json;
  using Record = Serialization<std::string, int>;
  EXPECT_EQ(Json(Record{{{"b", 1}, {"a", 2}}}).dump(), R"({"keys":["b","a"],"values":[1,2]})");
  const auto read = [](const char* text) { return Json::parse(text).get<Record>().ToDictionary(); };
  // A key without a value is dropped: two keys and one value leave just the first pair. A repeated
  // key throws instead.
  EXPECT_THAT(read(R"({"keys":["b","a"],"values":[1]})"), ElementsAre(testing::Pair("b", 1)));
  EXPECT_THROW(read(R"({"keys":["a","a"],"values":[1,2]})"), std::invalid_argument);
}

TEST_F(LocalSaveTest, AListReadsBackAndGarbageReadsAsEmpty) {
  EXPECT_THAT(LocalSave::GetList<int>("list"), IsEmpty());
  LocalSave::SetList("list", std::vector{3, 1});
  EXPECT_EQ(LocalSave::GetString("list"), R"({"target":[3,1]})");
  EXPECT_THAT(LocalSave::GetList<int>("list"), ElementsAre(3, 1));
  // Broken text, a wrong shape, a wrong element type and numbers that no int holds. 2147483648 is
  // one more than the largest int, and the last number would turn into -1 if it were simply cut to
  // 32 bits.
  for (const char* garbage :
       {"{", "[1]", R"({"target":["x"]})", R"({"target":3})", R"({"target":[1.7e308]})",
        R"({"target":[2147483648]})", R"({"target":[18446744073709551615]})"}) {
    LocalSave::SetString("list", garbage);
    EXPECT_THAT(LocalSave::GetList<int>("list"), IsEmpty());
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << garbage;
  }
}

class ObjectPoolTest : public FoundationTest {
 protected:
  ObjectPoolTest() {
    Resources::Provide("Prefab/Test/wood_1.yaml", "pos: [1, 2, 3]");
    pool.Init();
  }

  ObjectPool& pool = ObjectPool::Instance();
};

TEST_F(ObjectPoolTest, HandsOutTheOldestLivingObjectFirst) {
  const Handle<Node> a = pool.Get("Test", "wood_1", false);
  const Handle<Node> b = pool.Get("Test", "Wood_1");
  // No template is provided in this folder, yet the name alone gets an object once the first Get
  // has loaded it.
  const Handle<Node> c = pool.Get("Elsewhere", "wood_1");
  EXPECT_EQ(b->Name(), "wood_1(Clone)");
  EXPECT_THAT(a->LocalPosition(), IsNear(Vec3(1, 2, 3)));
  EXPECT_THAT(b->LocalPosition(), IsNear(kZero));
  // The order of recycling is the order of reuse. With c destroyed while it lies in the pool, the
  // next Get must pass over it and give a, then b, even after a Preload.
  for (Node* object : {c, a, b}) pool.Recycle(object);
  EXPECT_FALSE(a->ActiveSelf());
  c->Destroy();

  pool.Preload("Test", "wood_1");
  EXPECT_EQ(pool.Get("Test", "wood_1", pool.TempFlyPool().Get()), a);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(a->Parent(), pool.TempFlyPool());
  EXPECT_EQ(pool.Get("Test", "wood_1"), b);
}

TEST_F(ObjectPoolTest, AMissingTemplateIsLoggedAndGivesNothing) {
  EXPECT_EQ(pool.Get("Test", "absent"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed Load_UIPrefab from Prefab/Test/absent"));
}

class TimeMgrTest : public FoundationTest {
 protected:
  void Start() {
    // Listens before Init, so that no tick can be missed. Tests call Start themselves because the
    // clock and the saved date must be set first.
    Listen(SendType::RefreshSecondTime,
           [this](const Payload& payload) { ticks.push_back(payload.Get<std::string>(0)); });
    TimeMgr::Instance().Init();
  }
  void Play(float seconds, double income = 0) {
    // Quarter-second frames move the wall clock and the frame time together; 1.5 s makes six of
    // them.
    for (int frames = RoundToInt(seconds * 4); frames > 0; --frames) {
      now += 0.25;
      RunFrame(0.25f);
      TimeMgr::Instance().Update(income);
    }
  }

  std::vector<std::string> ticks;
};

TEST_F(TimeMgrTest, ResetsOnceForEachNewLocalDay) {
  Host::Get().utcOffsetAt = [](double) { return 2 * kSecondsPerHour; };
  // With the offset of two hours this is 11:59:58 PM local time, two seconds before the local day
  // changes.
  now = DateTime::Parse("3/5/2024 9:59:58 PM")->SecondsSinceEpoch();
  LocalSave::SetString("LAST_DATE_TIME", "garbage");
  const int& resets = Listen(SendType::RefreshDaily);
  Start();

  Play(1.5f);
  // A last date that cannot be read counts as an earlier day, so the first reset comes at once and
  // stores the local midnight. The second comes when the clock passes the next midnight during the
  // following two seconds.
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME"), "3/5/2024 12:00:00 AM");
  Play(2);
  EXPECT_EQ(resets, 2);
  EXPECT_THAT(ticks, ElementsAre("00:00:00", "00:00:00", "00:00:00", "23:59:58"));

  // Setting the clock back a day and then forward again must not earn another reset.
  now -= kSecondsPerDay;
  Play(2);
  now += kSecondsPerDay;
  Play(2);
  EXPECT_EQ(resets, 2);
}

TEST_F(TimeMgrTest, CountsMinutesOnlyWhileThereIsAnIncome) {
  const int& missionMinutes = Listen(SendType::MissionValueAdd);
  Start();
  Play(40, 1);
  // This stretch has no income and must not count, though it is longer than a minute. Only 40 + 20
  // s do, which makes the one minute below.
  Play(100, 0);
  EXPECT_EQ(missionMinutes, 0);
  Play(20, 1);
  EXPECT_EQ(missionMinutes, 1);
  EXPECT_EQ(LocalSave::GetInt("CountMinute"), 1);
}

TEST_F(TimeMgrTest, StampsRoundHalvesToEven) {
  EXPECT_EQ(TimeMgr::GetTimeStamp(DateTime(1.5)), 2);
  EXPECT_EQ(TimeMgr::GetTimeStamp(DateTime(2.5)), 2);
  // Passing false gives milliseconds instead of seconds.
  EXPECT_EQ(TimeMgr::GetTimeStamp(DateTime(2.5), false), 2500);
}

using ToolsTest = FoundationTest;

TEST_F(ToolsTest, LargeNumbersAreCutToTwoDecimalsAndAUnit) {
  LoadTables();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Below 1000 a number is rounded and gets no unit, so 999.5 becomes 1000. Above that it is cut:
  // 1150 gives 1.14K because 1.15 has no exact binary form and lies just below. Negative numbers
  // stay whole, and past T there is no unit left.
  const std::pair<double, const char*> cases[] = {
      {999, "999"},        {999.5, "1000"},         {1000, "1.00K"},  {1150, "1.14K"},
      {999999, "999.99K"}, {1234567, "1.23M"},      {-5000, "-5000"}, {2e12, "2.00T"},
      {2e15, "2.00"},      {kInfinity, "Infinity"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(ToolMgr::ACNum(number), text);
  // 12.25 is an exact tie and goes up here, where printf would round it to the even 12.2.
  EXPECT_EQ(ToolMgr::ACNum(12.25, true), "12.3");
  EXPECT_EQ(ToolMgr::ACNum(123456, false, 4), "123.45K");
  EXPECT_EQ(ToolMgr::ACNumToRound(2500), "3K");
  EXPECT_EQ(ToolMgr::ACNumToRound(kInfinity), "Infinity");
}

TEST_F(ToolsTest, TimesAreMinutesAndSeconds) {
  EXPECT_EQ(ToolMgr::GetTimeDesc(0, false), "--:--");
  EXPECT_EQ(ToolMgr::GetTimeDesc(0, true), "00:00");
  // 75.9 s is one minute and 15.9 s, and the fraction is dropped. Minutes do not roll over into
  // hours.
  EXPECT_EQ(ToolMgr::GetTimeDesc(75.9f), "01:15");
  EXPECT_EQ(ToolMgr::GetTimeDesc(3600), "60:00");
  EXPECT_EQ(ToolMgr::GetTimeDesc(std::numeric_limits<float>::quiet_NaN()), "00:00");
}

TEST_F(ToolsTest, DrawsCoverExactlyTheirRange) {
  std::set<int> inclusive, weighted;
  // In 200 draws the chance that a value with a fair share never turns up is negligible, so both
  // sets can be compared exactly.
  for (int i = 0; i < 200; ++i) {
    inclusive.insert(ToolMgr::RangeWithMax(1, 3));
    weighted.insert(*ToolMgr::RandomWithWeight(std::vector{1, 2, 3, 4}, std::array{0, 1, 0, 1}));
  }
  EXPECT_THAT(inclusive, ElementsAre(1, 2, 3));
  EXPECT_THAT(weighted, ElementsAre(2, 4));
  // A maximum below the minimum gives the minimum, and weights that add up to nothing give no
  // choice.
  EXPECT_EQ(ToolMgr::RangeWithMax(1, 0), 1);
  EXPECT_EQ(ToolMgr::RandomWithWeight(std::vector{1, 2}, std::array{0, 0}), std::nullopt);
}

TEST_F(ToolsTest, AFolderGivesOnlyItsResourcesOfTheKindAskedFor) {
  Resources::Provide("Box/b.yaml", "pos: [0, 1, 0]");
  Resources::Provide("Box/inner/a.yaml", "pos: [0, 2, 0]");
  Resources::Provide("Box/b.txt", "no template");
  const auto found = NQTools::LoadFromResources<Node>("Box");
  // Subfolders are searched too, while the text file beside the templates is left out.
  EXPECT_THAT(
      found, ElementsAre(testing::Property(&Node::Name, "b"), testing::Property(&Node::Name, "a")));
  EXPECT_THAT(NQTools::LoadFromResources<AudioClip>("Box"), IsEmpty());
}

TEST_F(ToolsTest, OnlyAFiniteNumberParses) {
  EXPECT_EQ(NQTools::TryDoubleParse("1.5e3"), 1500);
  // 1e999 is well formed but too large for a double, so it fails like the others.
  for (const char* bad : {"", "NaN", "Infinity", "1e999"}) {
    EXPECT_EQ(NQTools::TryDoubleParse(bad), std::nullopt);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << bad;
  }
}

TEST_F(ToolsTest, AnAngleRangeWrapsThroughZero) {
  // The last two arguments are in radians, the results in degrees. A start above the end means
  // that the range runs from 330 up through 360 to 10.
  const auto [start, end] = NQTools::GetAngleRange(10, 345, 200 * kDegToRad, 50 * kDegToRad);
  EXPECT_NEAR(start, 330, 1e-3);
  EXPECT_NEAR(end, 10, 1e-3);
}

TEST_F(ToolsTest, ARowsGapsStretchOnlyBetweenTheirLimits) {
  const std::array sizes{2.f, 4.f};
  // The sizes add up to 6, so a width of 8 leaves a gap of 2. Centred on 10 the row spans 6 to 14,
  // which puts the middles at 7 and 12. With a width of 100 the gap stops at 4, and the row spans
  // 5 to 15.
  EXPECT_THAT(NQTools::GetPosXList(sizes, 8, 10, 1, 4), ElementsAre(7, 12));
  EXPECT_THAT(NQTools::GetPosXList(sizes, 100, 10, 1, 4), ElementsAre(6, 13));
}

TEST_F(ToolsTest, ADelayedActivationStartsOverWhenItIsCalledOff) {
  bool on = true;
  ASSERT_TRUE(NQEasyMethod::RegTask(
      "hint", 1, [&] { on = true; }, [&] { on = false; }));
  // Each round waits 0.6 s of the 1 s needed. If the false did not clear the first wait, the third
  // round would reach 1.2 s and switch on too early.
  for (const bool wanted : {true, false, true}) {
    NQEasyMethod::DelaySetActive("hint", wanted, 1);
    NQEasyMethod::UpdateDelayActiveTask(0.6f);
    EXPECT_FALSE(on);
  }
  NQEasyMethod::UpdateDelayActiveTask(0.6f);
  EXPECT_TRUE(on);
}

class SoundMgrTest : public FoundationTest {
 protected:
  // Notes the volume and looping of each sound started and plays nothing.
  struct Recorder : AudioOutput {
    void Play(SourceId, std::shared_ptr<const AudioClip>, float volume, bool loop) override {
      plays.emplace_back(volume, loop);
    }
    std::vector<std::pair<float, bool>> plays;
  };

  SoundMgrTest() {
    using namespace std::string_literals;
    // Two samples, at four a second.
    const std::string wav =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\4\0\0\0\x08\0\0\0\2\0\x10\0"
        "data\4\0\0\0\1\0\xff\xff"s;
    Resources::Provide("Sound/saw.wav", wav);
    Resources::Provide("Sound/tune.wav", wav);
    AudioOutput::Install(std::make_unique<Recorder>());
  }
  // The cast holds because the constructor has installed a Recorder.
  auto& Plays() { return static_cast<Recorder&>(AudioOutput::Get()).plays; }
};

TEST_F(SoundMgrTest, EachSoundHasACooldownOfItsOwn) {
  SoundMgr& sound = SoundMgr::Instance();
  sound.PlaySound("saw");
  sound.PlaySound("tune");
  Step(4);
  // Four steps are too few for a repeat, but seven from the first play are enough. The refused
  // call in between does not start the cooldown over.
  sound.PlaySound("saw");
  EXPECT_THAT(Plays(), SizeIs(2));
  Step(3);
  sound.PlaySound("saw");
  EXPECT_THAT(Plays(), SizeIs(3));
}

TEST_F(SoundMgrTest, MusicLoopsAtItsVolumeAndOutlastsAMissingClip) {
  SoundMgr& sound = SoundMgr::Instance();
  EXPECT_EQ(sound.GetMusicLength(), 0);
  sound.SetMusicVol(0.8f, true);
  sound.PlayMusic("tune");
  sound.PlayMusic("absent");
  EXPECT_THAT(TakeErrors(), ElementsAre("Failed Load_Music from Sound/absent"));
  EXPECT_THAT(Plays(), ElementsAre(std::pair(0.f, true)));
  // The missing clip neither plays nor replaces the tune, whose two samples at four a second last
  // half a second.
  EXPECT_EQ(sound.GetMusicLength(), 0.5f);
}

TEST_F(SoundMgrTest, ASecondOneRemovesItself) {
  SoundMgr& first = SoundMgr::Instance();
  EXPECT_EQ(first.GetNode().Name(), "SoundMgr");
  const Handle<Node> second = SpawnYaml("SoundMgr:");
  // The second one is gone only after a step, and the first stays the instance throughout.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&SoundMgr::Instance(), &first);
  EXPECT_THAT(logLines, Contains("has instance destory SoundMgr"));
}

}  // namespace
}  // namespace millrace
