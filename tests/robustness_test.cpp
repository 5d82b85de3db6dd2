// The whole game under abuse. These are the short forms; scripts/soak runs the long ones.

#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <cfloat>
#include <climits>
#include <csignal>
#include <regex>

#include "engine/store/prefs.h"
#include "play/driver/auditor.h"
#include "play/driver/game_state.h"
#include "support/game_test.h"

namespace millrace {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Each;
using testing::HasSubstr;

// Only the variable's presence counts, so setting it to 0 or to nothing also selects the long
// forms.
bool IsSoak() { return std::getenv("MILLRACE_SOAK") != nullptr; }

// The parameter is the name of a stage script, which has run before the test's own body begins.
class StageTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override { Play("include stages/" + GetParam() + ".play"); }
};

// GoogleTest takes only letters, digits and underscores here, so a stage file used as a parameter
// must keep to them in its name.
std::string NameOf(const testing::TestParamInfo<std::string>& stage) { return stage.param; }

// --- Storms ---

using StormTest = StageTest;

TEST_P(StormTest, BreaksNothing) { Play("start\n storm 20"); }

INSTANTIATE_TEST_SUITE_P(, StormTest, testing::Values("new", "early_rich", "mid", "full_rich"),
                         NameOf);

// --- Kills ---

std::size_t DigestOfStore() {
  // Folds the values in the order of iteration, so the same values in another order give another
  // digest. The digests are compared between a process and its fork, which share one build of
  // std::hash.
  std::size_t digest = 0;
  for (const auto& entry : Prefs::All())
    digest = digest * 31 + std::hash<PrefValue>()(entry.second);
  return digest;
}

// Forks a player, kills it at an arbitrary moment and compares the store it leaves with the digest
// that it put into shared memory.
class KillTest : public StageTest {
 protected:
  // Counts the frames in the store itself, which also makes every frame a transaction.
  static constexpr std::string_view kFrameKey = "KILL_TEST_FRAME";

  // What the player's process tells of the frames that it has finished.
  struct Progress {
    // Written by the child and polled by the parent, hence atomic. It names the last frame whose
    // digest is complete.
    std::atomic<int> frame;
    // Two slots keep the last reported digest intact while the next is written: as frame 7 fills
    // slot 1, slot 0 still holds frame 6, the one that the counter names.
    std::size_t digests[2];  // Of the store, by the frame's parity.
  };

  ~KillTest() override { munmap(progress_, sizeof(Progress)); }

  // The assertions inside return from this function alone, so a caller has to check for a fatal
  // failure before it goes on.
  void PlayUntilKilled(int frames, int microseconds) {
    // Starting from the stored number makes a run continue the count: with 12 stored and 30 frames
    // asked for, the parent waits for 42.
    const int lastFrame = (progress_->frame = Prefs::GetInt(kFrameKey)) + frames;
    // Gives the starting frame a digest too, before the child has finished a frame of its own.
    progress_->digests[progress_->frame % 2] = DigestOfStore();
    // Ended before the fork, because the child opens a session of its own on the same store.
    EndGame();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayForEver();
    while (progress_->frame < lastFrame) {
      // With WNOHANG the result is 0 while the child runs. Once it has ended its counter stands
      // still, and without this check the loop would never finish.
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the game has ended by itself";
      usleep(200);
    }
    // Moves the kill to some point inside a later frame instead of just after a report.
    usleep(microseconds);
    kill(child, SIGKILL);
    // Reaps the child. Only after this is it certain that neither the store nor the shared counter
    // changes any more.
    waitpid(child, nullptr, 0);
  }

  void ExpectTheLastFrameInTheStore() {
    // The kill may have come between a commit and its report.
    const int stored = Prefs::GetInt(kFrameKey);
    // With 41 reported and 42 stored, frame 42 was committed but its digest was never reported, so
    // there is nothing to compare with. A larger gap, or a stored number behind the report, fails
    // below.
    if (stored == progress_->frame + 1) return;
    EXPECT_EQ(stored, progress_->frame);
    EXPECT_EQ(DigestOfStore(), progress_->digests[stored % 2]);
  }

 private:
  // The handler covers the whole body, so that no exception can carry the child back into the test
  // that it was forked from.
  [[noreturn]] void PlayForEver() try {
    play::Session session(options);
    play::Player player(session);
    play::Auditor auditor;
    // Stored ahead of the first frame, so that this frame's own commit already carries its number.
    Prefs::SetInt(kFrameKey, progress_->frame + 1);
    session.afterFrame = [&] {
      if (play::IsPlaying()) auditor.Check();
      const int frame = progress_->frame + 1;
      // The order matters: the digest is taken while the store still holds this frame's number,
      // then the frame is reported, and only then is the next number set, to be committed with the
      // next frame.
      progress_->digests[frame % 2] = DigestOfStore();
      progress_->frame = frame;
      Prefs::SetInt(kFrameKey, frame + 1);
    };
    for (session.Start();; session.GoAway(5)) player.Monkey(2);
  } catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    // Skips the exit handlers and static destructors that the child has inherited from the test
    // program.
    _exit(1);
  }

  // MAP_SHARED lets the parent see the child's writes; with a private mapping each process would
  // keep its own copy after the fork.
  Progress* progress_ = new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE,
                                  MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress{};
};

TEST_P(KillTest, NothingBoughtIsLostOrPaidTwice) {
  // Seeded by the length of the name, 10 for early_rich and 3 for mid, so each stage has its own
  // repeatable series of kills.
  Random random(GetParam().size());
  Play("start");
  for (int kills = IsSoak() ? 100 : 2; kills > 0 && !HasFailure(); --kills) {
    // Each round plays with another seed, and the trace names the one that failed.
    SCOPED_TRACE(++options.seed);
    Play("restart");
    options.now += 60;
    // Some come while the game is still loading.
    const int frames = random.Range(1, random.Value() < 0.2f ? 30 : 600);
    ASSERT_NO_FATAL_FAILURE(PlayUntilKilled(frames, random.Range(0, 3000)));

    // The store and the possessions are read before "start", which may itself change them.
    Play("");
    ExpectTheLastFrameInTheStore();
    const PrefMap owned = play::Auditor::Possessions();
    Play("start");
    // Starting may add to what is owned, but nothing that was owned before may be missing.
    EXPECT_THAT(play::Auditor::Possessions(), testing::IsSupersetOf(owned));
    play::Auditor().Check();
  }
}

INSTANTIATE_TEST_SUITE_P(, KillTest, testing::Values("early_rich", "mid"), NameOf);

// --- Bad saves and clocks ---

class BadSaveTest : public GameTest {
 protected:
  using Spoil = PrefValue (*)(const PrefValue&);

  void SetUp() override {
    Play("include stages/full_rich.play\n start");
    Play(IsSoak() ? "storm 600\n restart" : "wait 1\n restart");
    good_ = Prefs::All();
  }

  // Of the same type. In a text every number is replaced, which reaches into dates and records.
  static PrefValue Replace(const PrefValue& value, int whole, float real, const char* digits) {
    if (std::holds_alternative<int>(value)) return whole;
    if (std::holds_alternative<float>(value)) return real;
    // A sign and a run of digits and dots count as one number, so "3:-2.5" spoilt with "-1"
    // becomes "-1:-1".
    return std::regex_replace(std::get<std::string>(value), std::regex("-?[0-9.]+"), digits);
  }

  // Applied to one value at a time. The wrong type relies on float being alternative 1 of
  // PrefValue: that one becomes an int, the others a float.
  static constexpr std::pair<const char*, Spoil> kSpoils[] = {
      {"garbage", [](const PrefValue&) -> PrefValue { return "{\"\xff[NaN"; }},
      {"the wrong type",
       [](const PrefValue& good) { return good.index() == 1 ? PrefValue(7) : PrefValue(7.f); }},
      {"negative", [](const PrefValue& good) { return Replace(good, -1, -1, "-1"); }},
      {"the lowest",
       [](const PrefValue& good) {
         // The lowest float is -FLT_MAX, since FLT_MIN is the smallest positive one. The text
         // takes the 64-bit limit, which overflows a 32-bit reader.
         return Replace(good, INT_MIN, -FLT_MAX, "-9223372036854775808");
       }},
      {"a large", [](const PrefValue& good) { return Replace(good, 999, 1e9f, "2147483647"); }},
      {"the highest",
       [](const PrefValue& good) {
         return Replace(good, INT_MAX, FLT_MAX, "9223372036854775807");
       }},
      {"a vast", [](const PrefValue& good) { return Replace(good, 1 << 30, INFINITY, "1.7e308"); }},
  };

  // Keys that differ only in their numbers are read by the same code.
  static std::string FamilyOf(std::string key) {
    // A key "item12_3" and a key "item7_45" both become "item_".
    std::erase_if(key, [](char letter) { return std::isdigit(letter); });
    return key;
  }

  // Spoils that family, or all of them for an empty one.
  void ExpectToPlayWith(const std::string& family, const char* how, Spoil spoil) {
    SCOPED_TRACE(fmt::format("{} value in '{}'", how, family));
    EndGame();
    ++options.seed;
    Play("");
    Prefs::DeleteAll();
    for (const auto& [key, value] : good_) {
      // The rest of the save is written back intact, so a failure points to the family named in
      // the trace.
      Prefs::Set(key, family.empty() || FamilyOf(key) == family ? spoil(value) : value);
    }
    ExpectToPlay();
    // The lines that report a bad value, and none of a throw.
    EXPECT_THAT(TakeErrors(),
                Each(AnyOf(HasSubstr("not a finite number"), HasSubstr("cannot be read"),
                           HasSubstr("FactoryInfo is null"), HasSubstr("反序列化行为档案失败"),
                           HasSubstr("未找到木头尺寸"))));
  }

  void ExpectToPlay() { EXPECT_NO_THROW(Play(IsSoak() ? "start\n storm 1" : "start\n leave")); }

  PrefMap good_;
};

TEST_F(BadSaveTest, TheGamePlaysWhateverIsStored) {
  // The empty family spoils the whole save at once; the long form also spoils each family alone.
  std::set<std::string> families{""};
  if (IsSoak()) {
    for (const auto& entry : good_) families.insert(FamilyOf(entry.first));
  }
  for (const std::string& family : families) {
    for (const auto& [how, spoil] : kSpoils) ExpectToPlayWith(family, how, spoil);
  }
  fmt::print("{} keys, spoilt in {} groups\n", good_.size(), families.size());
}

TEST_F(BadSaveTest, ASaveCutShortCostsNothingThatWasBought) {
  const fs::path save = TempDir() / "save.db";
  EndGame();
  const TempFolder whole;
  fs::copy(TempDir(), whole.Path());
  const std::uintmax_t size = fs::file_size(save);
  // With 1000 bytes the short form keeps 999, then 499. The minimum ends the unsigned count at
  // zero, where a plain subtraction would wrap round.
  for (std::uintmax_t kept = size - 1; kept > 0;
       kept -= std::min(kept, IsSoak() ? 997 : size / 2)) {
    SCOPED_TRACE(kept);
    EndGame();
    // Playing changes the folder, so each length starts again from the untouched copy.
    fs::copy(whole.Path(), TempDir(),
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    fs::resize_file(save, kept);
    Play("");
    EXPECT_EQ(Prefs::All(), good_);
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("last good copy was loaded")));
    ExpectToPlay();
  }
}

TEST_F(BadSaveTest, TheFactoryEarnsWithTheClockAYearBackOrAhead) {
  constexpr double kYear = 365 * 24 * 60 * 60;
  // From the stage itself: a long storm may have moved on to a factory that has nothing built yet.
  EndGame();
  Play("");
  Prefs::DeleteAll();
  Play("include stages/full_rich.play");
  // The jumps add up: a year back, then a year ahead, then the present again.
  for (const double jump : {-kYear, 2 * kYear, -kYear}) {
    EndGame();
    options.now += jump;
    ExpectToPlay();
    Play("remember coin coin\n until change:coin > 0 20");
  }
}

}  // namespace
}  // namespace millrace
