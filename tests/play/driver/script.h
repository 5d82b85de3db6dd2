#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "platform/offscreen.h"
#include "play/driver/player.h"
#include "play/driver/session.h"
#include "play/driver/storm.h"
#include "play/driver/values.h"

namespace millrace::play {

// Carries out the commands of docs/testing.md, one a line. The first line that fails throws
// Failure, whose text begins with "file:line: ".
class Script {
 public:
  // `print` and `tree` write to `out`.
  Script(Session& session, std::ostream& out) : session_(session), player_(session), out_(out) {}

  void RunFile(const std::filesystem::path& file);
  // `file` names the text in failures, and is what an `include` is relative to.
  void Run(std::istream& text, const std::filesystem::path& file);

 private:
  using Words = std::span<const std::string>;
  struct Command;

  static const Command& FindCommand(const std::string& name);
  void Execute(Words line);
  bool Holds(Words condition) const;
  [[noreturn]] void FailCondition(Words condition) const;
  void PrintTree(const Node& node, int depth);

  void Set(Words args);
  void Start(Words args);
  void Restart(Words args);
  void Kill(Words args);
  void Wait(Words args);
  void Tap(Words args);
  void Drag(Words args);
  void Zoom(Words args);
  void Look(Words args);
  void Away(Words args);
  void Ads(Words args);
  void Resize(Words args);
  void SafeArea(Words args);
  void Monkey(Words args);
  void Leave(Words args);
  void RunStorm(Words args);
  void Print(Words args);
  void Remember(Words args);
  void Expect(Words args);
  void Until(Words args);
  void If(Words args);
  void Repeat(Words args);
  void Tree(Words args);
  void Shot(Words args);
  void Include(Words args);

  Session& session_;
  Player player_;
  Storm storm_{session_, player_};
  Values values_;
  std::optional<Offscreen> offscreen_;  // Made for the first shot.
  std::ostream& out_;
  std::vector<std::filesystem::path> files_;  // The script, and what it is including.
};

// "540x960". Throws Failure for any other text.
Vec2 ParseSize(std::string_view text);

}  // namespace millrace::play
