// The game in a window.

#include <fmt/core.h>

#include "app/game.h"
#include "app/notice.h"
#include "engine/core/host.h"
#include "engine/frame.h"
#include "engine/resources/resources.h"
#include "engine/store/prefs.h"
#include "platform/device.h"
#include "platform/game_window.h"
#include "platform/standins/stand_ins.h"

namespace millrace {
namespace {

constexpr std::string_view kUsage = R"(millrace [--save-dir DIR] [--scene NAME]
  --save-dir DIR  keep the save in this folder (default: ~/.local/share/millrace)
  --scene NAME    add the developers' scene assets/Scenes/dev/NAME.yaml
)";
constexpr int kBadCall = 2;
constexpr double kSecondsToReadNotice = 6;

struct Options {
  std::filesystem::path saveDir;
  std::string scene;
};

std::optional<Options> ParseOptions(std::span<char*> arguments) {
  Options options;
  // Takes a name and its value per round, so `--save-dir a --scene b` is used up in two. An
  // unknown name or one without a value stays behind, and what is left over makes the call
  // invalid. If an option is repeated, the last one wins.
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view name = arguments[0];
    if (name == "--save-dir") {
      options.saveDir = arguments[1];
    } else if (name == "--scene") {
      options.scene = arguments[1];
    } else {
      break;
    }
  }
  return arguments.empty() ? std::optional(options) : std::nullopt;
}

int Fail(std::string_view sentence) {
  fmt::print(stderr, "{}\n", sentence);
  return EXIT_FAILURE;
}

int Play(const Options& options) {
  const auto assets = Resources::FindAssetsFolder();
  if (!assets) return Fail("Millrace cannot find its assets folder beside or above the program.");
  Resources::SetFolder(*assets);
  KeepFreedMemory();
  ConnectDevice();
  // An empty folder stands for an option that was not given.
  Host::Get().saveDir = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;

  // Made before the save is opened, so that there is a window in which to show a notice.
  GameWindow window;
  // Connected before Open, so that trouble met while opening is shown as well.
  Prefs::OnTrouble().Add(nullptr, ShowNotice);
  try {
    Prefs::Open(Host::Get().saveDir);
  } catch (const SaveError& error) {
    const int status = Fail(error.what());
    ShowNotice(error.what());
    // Keeps the window alive for six seconds, as leaving at once would take the notice away with
    // it.
    window.Run(kSecondsToReadNotice);
    return status;
  }
  Veltro::InstallStandIns();
  // Only puts the scenes in place; the game boots and plays inside the Run below, which has no
  // time limit.
  if (!StartGame(options.scene))
    return Fail("Millrace cannot start: a scene is missing or damaged.");
  window.Run();
  Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace millrace

int main(int count, char** arguments) {
  using namespace millrace;
  const auto options = ParseOptions({arguments + 1, arguments + count});
  if (!options) {
    // Parsing fails only when an argument is left over, so arguments[1] exists here. Help counts
    // as asked for only in first place; it then goes to stdout with status 0, while a bad call
    // prints the same text to stderr and gives 2.
    const bool asked = arguments[1] == std::string_view("--help");
    fmt::print(asked ? stdout : stderr, "{}", kUsage);
    return asked ? EXIT_SUCCESS : kBadCall;
  }
  int status = EXIT_SUCCESS;
  try {
    status = Play(*options);
  } catch (const std::exception& error) {
    status = Fail(error.what());
    // A throw skips the Quit at the end of Play, so it is made up for here. Shutdown follows on
    // either path.
    Quit();
  }
  Shutdown();
  return status;
}
