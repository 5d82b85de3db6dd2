// millrace-play: plays the real game from a script, without a display. See docs/testing.md.

#include <iostream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "play/driver/failure.h"
#include "play/driver/script.h"
#include "support/temp_folder.h"

namespace millrace::play {
namespace {

constexpr const char* kUsage =
    "usage: millrace-play [--save-dir DIR] [--size 540x960] [--seed 1] [--now 2000000000]\n"
    "                     [--language en] [--scene NAME] [--quiet] SCRIPT   (- is standard "
    "input)\n";

struct Call {
  Options options;
  std::string script;
};

void SetOption(Options& options, std::string_view name, const std::string& value) {
  // Called only by the options that need a number, so the others accept any text.
  const auto number = [&] {
    const std::optional<std::int64_t> parsed = ParseInt64(value);
    if (!parsed) Fail("expected a number after {}, found '{}'", name, value);
    return *parsed;
  };
  if (name == "--save-dir") {
    options.saveDir = value;
  } else if (name == "--size") {
    options.size = ParseSize(value);
  } else if (name == "--seed") {
    // The seed is unsigned, so a negative number wraps round: -1 becomes the largest seed.
    options.seed = number();
  } else if (name == "--now") {
    options.now = static_cast<double>(number());
  } else if (name == "--language") {
    options.language = value;
  } else if (name == "--scene") {
    options.devScene = value;
  } else {
    Fail("unknown option {}", name);
  }
}

Call ReadCall(const std::vector<std::string>& args) {
  Call call;
  for (auto arg = args.begin(); arg != args.end(); ++arg) {
    if (*arg == "--quiet") {
      Log::SetThreshold(LogLevel::Warning);
    } else if (arg->starts_with("--")) {
      if (arg + 1 == args.end()) Fail("expected a value after {}", *arg);
      SetOption(call.options, arg[0], arg[1]);
      ++arg;
    } else if (!std::exchange(call.script, *arg).empty()) {
      Fail("expected one script");
    }
  }
  // Without a script argument the path is empty and does not exist, so that case fails here too.
  if (call.script != "-" && !std::filesystem::exists(call.script)) {
    Fail("expected a script, found none at '{}'", call.script);
  }
  return call;
}

void Play(Call call) {
  // Declared before the session so that it is destroyed after it: the session's destructor still
  // quits the game, whose save lies in this folder.
  std::optional<TempFolder> scratch;
  if (call.options.saveDir.empty()) call.options.saveDir = scratch.emplace().Path();
  Session session(call.options);
  Script script(session, std::cout);
  call.script == "-" ? script.Run(std::cin, "-") : script.RunFile(call.script);
}

}  // namespace
}  // namespace millrace::play

int main(int argc, char** argv) {
  using namespace millrace::play;
  // Stays empty until the arguments have been read, and so tells the two kinds of failure apart:
  // bad arguments print the usage and return 2, while a failure in play returns 1 with its message
  // alone.
  std::optional<Call> call;
  try {
    call = ReadCall({argv + 1, argv + argc});
    Play(*call);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n' << (call ? "" : kUsage);
    return call ? 1 : 2;
  }
}
