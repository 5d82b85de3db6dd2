/*
 * Checks that preferences survive restarts, damaged files, a full disk and a killed process.
 * Reopen stands for a restart: it shuts the engine down and opens the same temporary folder again,
 * so what is read afterwards comes from disk. The harsher tests act on the real file or process,
 * through file sizes, resource limits, fork and SIGKILL.
 */
#include "engine/store/prefs.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/frame.h"
#include "engine/math/random.h"
#include "engine/store/save_file.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PrefsTest : public EngineTest {
 protected:
  void Reopen() {
    Shutdown();
    Prefs::Open(TempDir());
  }
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
  Reopen();
  Prefs::SetInt("int", -7);
  Prefs::SetFloat("float", 2);
  Prefs::SetString("text", "12");
  Prefs::SetString("'; DROP TABLE prefs", "");
  Prefs::SetInt("deleted", 1);
  Step();
  Prefs::DeleteKey("deleted");
  Step();
  const PrefMap before = Prefs::All();

  Reopen();
  EXPECT_EQ(Prefs::All(), before);
  EXPECT_EQ(Prefs::GetFloat("float"), 2);
  // The string "12" is not read as a number, so the caller's default comes back.
  EXPECT_EQ(Prefs::GetInt("text", 5), 5);
}

TEST_F(PrefsTest, ADamagedSaveIsKeptAsideAndItsCopyUsed) {
  Reopen();
  Prefs::SetInt("level", 3);
  Quit();
  const fs::path save = TempDir() / "save.db";
  const Action damages[] = {
      [&] { std::ofstream(save) << std::string(5000, 'x'); },
      [&] { fs::resize_file(save, 4096 + 100); },
      [&] { fs::resize_file(save, 0); },
  };
  int number = 0;
  for (const Action& damage : damages) {
    // The engine lets go of the file before it is damaged. Its size is then noted before Reopen,
    // which moves it aside under the next number.
    Shutdown();
    damage();
    const auto damagedSize = fs::file_size(save);
    Reopen();
    const std::string aside = "save.damaged-" + std::to_string(++number) + ".db";
    EXPECT_EQ(Prefs::GetInt("level"), 3);
    EXPECT_EQ(fs::file_size(TempDir() / aside), damagedSize);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside)));
  }
}

TEST_F(PrefsTest, ASecondGameAndAnUnusableFolderAreRefused) {
  Reopen();
  EXPECT_THROW(SaveFile{TempDir()}, SaveError);
  EXPECT_THROW(SaveFile{TempDir() / "save.db" / "below a file"}, SaveError);
}

TEST_F(PrefsTest, AFullDiskIsReportedOnceAndLosesNothing) {
  Reopen();
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Lowers only the soft limit. The hard limit stays, since an ordinary process could not raise it
  // again afterwards.
  const rlimit full{1, roomy.rlim_max};
  // By default this signal ends the process; once it is ignored, a write past the limit fails with
  // an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Prefs::SetInt("level", 4);
  RunFor(5);
  setrlimit(RLIMIT_FSIZE, &roomy);
  RunFor(3);

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
  Reopen();
  EXPECT_EQ(Prefs::GetInt("level"), 4);
}

TEST_F(PrefsTest, AKillNeverTearsAFrame) {
  const fs::path folder = TempDir();
  Random random;
  for (int round = 0; round < 30; ++round) {
    Shutdown();
    int begun[2];
    ASSERT_EQ(pipe(begun), 0);
    const pid_t writer = fork();
    // The child never leaves this loop and ends only by being killed. Gold and level change before
    // a single commit, so a save holding half a frame would break gold == -level.
    if (writer == 0) {
      Prefs::Open(folder);
      for (int level = Prefs::GetInt("level") + 1;; ++level) {
        Prefs::SetInt("gold", -level);
        Prefs::SetString("padding", std::string(level % 9000, 'x'));
        Prefs::SetInt("level", level);
        level % 50 == 0 ? Prefs::Flush() : Prefs::Commit();
        if (begun[1] >= 0) close(std::exchange(begun[1], -1));
      }
    }
    // Every other round waits for the first commit, however busy the machine is.
    close(begun[1]);
    // The read returns at end of file, once both write ends are closed: the parent's above, and
    // the child's after its first commit.
    if (char none = 0; round % 2 == 1) std::ignore = read(begun[0], &none, 1);
    close(begun[0]);
    usleep(random.Range(0, 30'000));
    kill(writer, SIGKILL);
    // The writer has to be gone before the same folder is opened again.
    waitpid(writer, nullptr, 0);

    Reopen();
    ASSERT_EQ(Prefs::GetInt("gold"), -Prefs::GetInt("level"));
  }
  EXPECT_GT(Prefs::GetInt("level"), 0);
}

}  // namespace
}  // namespace millrace
