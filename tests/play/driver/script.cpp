/*
 * Splits each script line into words, finds the first word in a table of commands, checks the
 * number of arguments and whether the game must be running, and calls the member function of that
 * entry. `if` and `repeat` hand their remaining words back to Execute, so commands nest within a
 * line, and `include` enters Run again through RunFile. Conditions are read through values_, while
 * actions go to the session, the player or the storm.
 */
#include "play/driver/script.h"

#include <fstream>

#include "engine/core/host.h"
#include "engine/core/strings.h"
#include "engine/render/graphics_info.h"
#include "engine/store/prefs.h"
#include "engine/ui/graphics/text.h"
#include "play/driver/failure.h"
#include "play/driver/scene_path.h"
#include "play/driver/unsafe_area_shade.h"

namespace millrace::play {
namespace {

constexpr double kDefaultPatience = 60;
constexpr std::size_t kMaxIncludeDepth = 16;
// Room enough for a nested command, whose own limits are checked when it reaches Execute in its
// turn.
constexpr std::size_t kAny = 100;

// Quotes switch the splitting off and on and are dropped: `tap "Main Menu/Play"` gives two words,
// and `""` gives an empty one. A '#' starts a comment only where a word would begin, which keeps
// paths such as Card#2 whole.
std::vector<std::string> SplitIntoWords(std::string_view line) {
  std::vector<std::string> words;
  for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
    std::string& word = words.emplace_back();
    bool quoted = false;
    for (; !line.empty() && (quoted || !Trim(line.substr(0, 1)).empty()); line.remove_prefix(1)) {
      if (line.front() == '"') {
        quoted = !quoted;
      } else {
        word += line.front();
      }
    }
    if (quoted) Fail("expected a closing quote");
  }
  return words;
}

template <class T>
T Need(std::optional<T> parsed, const std::string& word) {
  if (!parsed) Fail("expected a number, found '{}'", word);
  return *parsed;
}

int Integer(const std::string& word) { return Need(ParseInt(word), word); }
double Number(const std::string& word) { return Need(ParseDouble(word), word); }
// Reads the first two words without checking that they exist; the minimum counts in the command
// table guarantee them.
Vec2 Pair(std::span<const std::string> words) {
  return {Need(ParseFloat(words[0]), words[0]), Need(ParseFloat(words[1]), words[1])};
}

}  // namespace

struct Script::Command {
  std::string_view name;
  std::size_t minArgs;
  std::size_t maxArgs;
  bool needsGame;
  void (Script::*run)(Words);
};

const Script::Command& Script::FindCommand(const std::string& name) {
  // clang-format off
  static constexpr Command kCommands[] = {
      {"set",      3, 3,    false, &Script::Set},
      {"start",    0, 0,    false, &Script::Start},
      {"restart",  0, 0,    true,  &Script::Restart},
      {"kill",     0, 0,    true,  &Script::Kill},
      {"wait",     1, 1,    true,  &Script::Wait},
      {"tap",      1, 2,    true,  &Script::Tap},
      {"drag",     4, 4,    true,  &Script::Drag},
      {"zoom",     1, 1,    true,  &Script::Zoom},
      {"look",     1, 2,    true,  &Script::Look},
      {"away",     1, 1,    true,  &Script::Away},
      {"ads",      1, 1,    false, &Script::Ads},
      {"resize",   1, 1,    false, &Script::Resize},
      {"safearea", 4, 4,    false, &Script::SafeArea},
      {"monkey",   1, 1,    true,  &Script::Monkey},
      {"leave",    0, 0,    true,  &Script::Leave},
      {"storm",    1, 1,    true,  &Script::RunStorm},
      {"print",    1, 1,    false, &Script::Print},
      {"remember", 2, 2,    false, &Script::Remember},
      {"expect",   3, 3,    false, &Script::Expect},
      {"until",    3, 4,    true,  &Script::Until},
      {"if",       4, kAny, false, &Script::If},
      {"repeat",   2, kAny, false, &Script::Repeat},
      {"tree",     1, 1,    true,  &Script::Tree},
      {"shot",     1, 1,    true,  &Script::Shot},
      {"include",  1, 1,    false, &Script::Include},
  };
  // clang-format on
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) Fail("expected a command, found '{}'", name);
  return *command;
}

void Script::RunFile(const std::filesystem::path& file) {
  std::ifstream text(file);
  // On some systems a stream opens a directory without complaint and reads nothing from it, which
  // would pass for an empty script.
  if (!text || is_directory(file)) Fail("expected a script '{}', found none", file.string());
  Run(text, file);
}

void Script::Run(std::istream& text, const std::filesystem::path& file) {
  // files_ has one entry for each Run in progress, so its size is the depth of includes. The limit
  // ends a script that includes itself before the stack runs out.
  if (files_.size() == kMaxIncludeDepth) Fail("does a script include itself?");
  files_.push_back(file);
  int number = 1;
  try {
    // The number grows only after a line has been carried out, so in the handler it still names
    // the line that failed.
    for (std::string line; std::getline(text, line); ++number) Execute(SplitIntoWords(line));
  } catch (const std::exception& error) {
    files_.pop_back();
    // Each level puts its own place in front, so a failure in an included script reads "outer:3:
    // inner:7: ...".
    Fail("{}:{}: {}", file.string(), number, error.what());
  }
  files_.pop_back();
}

void Script::Execute(Words line) {
  if (line.empty()) return;
  const Command& command = FindCommand(line.front());
  const Words args = line.subspan(1);
  // The handlers index their arguments without further checks and rely on this one.
  if (args.size() < command.minArgs || args.size() > command.maxArgs) {
    Fail("'{}' does not take {} arguments", command.name, args.size());
  }
  if (command.needsGame && !session_.Started()) Fail("expected 'start' before '{}'", command.name);
  (this->*command.run)(args);
}

void Script::Set(Words args) {
  // Restarting clears Started, so preferences can be set again between a restart and the next
  // start.
  if (session_.Started()) Fail("expected 'set' before 'start', found it after");
  if (args[0] == "int") return Prefs::SetInt(args[1], Integer(args[2]));
  if (args[0] == "float") return Prefs::SetFloat(args[1], Need(ParseFloat(args[2]), args[2]));
  if (args[0] == "string") return Prefs::SetString(args[1], args[2]);
  Fail("expected int, float or string, found '{}'", args[0]);
}

void Script::Start(Words) { session_.Start(); }
void Script::Restart(Words) { session_.Restart(false); }
void Script::Kill(Words) { session_.Restart(true); }
void Script::Wait(Words args) { session_.RunFor(Number(args[0])); }
void Script::Away(Words args) { session_.GoAway(Number(args[0])); }

void Script::Ads(Words args) {
  if (args[0] == "ok") return session_.SetAds(AdSupply::Ok);
  if (args[0] == "fail") return session_.SetAds(AdSupply::Fail);
  if (args[0] == "none") return session_.SetAds(AdSupply::None);
  Fail("expected ok, fail or none");
}

void Script::Resize(Words args) { session_.Resize(ParseSize(args[0])); }

void Script::SafeArea(Words args) {
  const Vec2 leftTop = Pair(args);
  const Vec2 rightBottom = Pair(args.subspan(2));
  Host& host = Host::Get();
  // The margins come as left, top, right, bottom, but y grows upward, so the bottom margin becomes
  // the lower edge. On a 540x960 screen, 0 40 0 20 gives the area from (0, 20) to (540, 920).
  const Rect area{{leftTop.x, rightBottom.y}, host.screenSize - Vec2(rightBottom.x, leftTop.y)};
  if (std::min(area.Size().x, area.Size().y) <= 0) Fail("expected margins that leave some screen");
  host.safeArea = area;
}

void Script::Tap(Words args) {
  args.size() == 1 ? player_.Tap(FindOne(args[0])) : player_.Tap(Pair(args));
}

void Script::Drag(Words args) { player_.Drag(Pair(args), Pair(args.subspan(2))); }
void Script::Zoom(Words args) { player_.Zoom(Integer(args[0])); }
void Script::Monkey(Words args) { player_.Monkey(Number(args[0])); }
void Script::Leave(Words) { player_.Leave(); }
void Script::RunStorm(Words args) { storm_.Run(Number(args[0])); }

void Script::Look(Words args) {
  if (args.size() == 1) return player_.Look(FindOne(args[0]));
  const Vec2 ground = Pair(args);
  // Two numbers are x and z on the ground, at height 0.
  player_.Look(Vec3(ground.x, 0, ground.y));
}

void Script::Print(Words args) { out_ << values_.Read(args[0]) << std::endl; }
void Script::Remember(Words args) { values_.Remember(args[0], args[1]); }

// The first word is a name to be read now, the third a plain word or a "$label": `coin > $before`
// compares the present coin with the remembered one.
bool Script::Holds(Words condition) const {
  return Values::Compare(values_.Read(condition[0]), condition[1], values_.Literal(condition[2]));
}

void Script::FailCondition(Words condition) const {
  // No frame has run since the condition was tested, so the value read again here belongs to the
  // same moment.
  Fail("expected {} {} {}, found '{}'", condition[0], condition[1], values_.Literal(condition[2]),
       values_.Read(condition[0]));
}

void Script::Expect(Words args) {
  if (!Holds(args)) FailCondition(args);
}

void Script::Until(Words args) {
  const double patience = args.size() == 4 ? Number(args[3]) : kDefaultPatience;
  // The patience is in game seconds. The condition is tested before the first frame, so one that
  // holds already costs no time.
  if (!session_.RunUntil([&] { return Holds(args); }, patience)) FailCondition(args);
}

void Script::If(Words args) {
  if (Holds(args)) Execute(args.subspan(3));
}

void Script::Repeat(Words args) {
  // A count of zero or less does nothing. The nested command is carried out from its words each
  // time, so an `if` inside tests its condition anew on every turn.
  for (int left = Integer(args[0]); left > 0; --left) Execute(args.subspan(1));
}

void Script::Tree(Words args) { PrintTree(FindOne(args[0]), 0); }

void Script::PrintTree(const Node& node, int depth) {
  out_ << std::string(2 * depth, ' ') << PlainName(node);
  if (const Handle<Text> label = node.Get<Text>()) {
    // Line breaks are escaped to keep one node to a line.
    out_ << " \"" << ReplaceAll(label->GetText(), "\n", "\\n") << '"';
  }
  out_ << '\n';
  for (const auto& child : node.OwnedChildren()) {
    if (child->ActiveSelf()) PrintTree(*child, depth + 1);
  }
}

void Script::Shot(Words args) {
  try {
    if (!offscreen_) offscreen_.emplace();
    // Lives to the end of the try block, so it is in the picture and gone again before the next
    // frame, also when saving fails.
    const UnsafeAreaShade shade;
    offscreen_->Draw().SavePng(args[0]);
  } catch (const std::runtime_error& error) {
    Fail("expected a picture: {}", error.what());
  }
  // Copied only here, so frames run after a shot leave both figures alone until the next one.
  values_.draws = GraphicsInfo::Get().draws;
  values_.triangles = GraphicsInfo::Get().triangles;
}

// Run has put the current script at the back. For standard input, named "-", the parent path is
// empty, and the include is relative to the working directory.
void Script::Include(Words args) { RunFile(files_.back().parent_path() / args[0]); }

Vec2 ParseSize(std::string_view text) {
  constexpr int kLargest = 8192;
  const auto sides = Split(text, 'x');
  // A side that is no number becomes 0 and fails the range test below. Text without an 'x' has one
  // part, which is both front and back, so the count of parts has to be tested too.
  const int width = ParseInt(sides.front()).value_or(0);
  const int height = ParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLargest) {
    Fail("expected a size such as 540x960, found '{}'", text);
  }
  return Vec2(width, height);
}

}  // namespace millrace::play
