/*
 * Runs short play scripts and checks the text they print, the place and reason that play::Failure
 * gives for a bad line, and the nodes that a path finds.
 */
#include "engine/store/prefs.h"
#include "play/driver/failure.h"
#include "play/driver/scene_path.h"
#include "support/game_test.h"

namespace millrace {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ScriptTest = GameTest;

TEST_F(ScriptTest, ComparesNumbersAsNumbersAndKeepsQuotedBlanks) {
  // As text, 1250 would sort before 1e3, so the $gold line holds only if both are read as numbers.
  // The pref that was never set prints as an empty line, twice.
  EXPECT_EQ(Play(R"(
    set string Gold 1e3   # a comment
    set string "a key" "two # words"
    expect pref:Gold > 999
    remember gold pref:Gold
    set string Gold 1250
    expect pref:Gold > $gold
    if change:gold == 250 print "pref:a key"
    repeat 2 print pref:absent
  )"),
            "two # words\n\n\n");
}

TEST_F(ScriptTest, AFailedLineSaysWhereAndWhat) {
  const std::pair<const char*, const char*> cases[] = {
      {"expect errors > 0", ":2: expected errors > 0, found '0'"},
      {"dance", ":2: expected a command, found 'dance'"},
      {"wait 1", ":2: expected 'start' before 'wait'"},
      {"set int Level 1.5", ":2: expected a number, found '1.5'"},
      {"print \"errors", ":2: expected a closing quote"},
      {"include nowhere.play", ":2: expected a script"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([&] { Play(std::string("\n") + line); },
                ThrowsMessage<play::Failure>(HasSubstr(message)));
  }
}

TEST_F(ScriptTest, APathIsTheEndOfAnActiveObjectsPath) {
  SpawnYaml(R"(
    children:
      Row${i}: {repeat: {count: 3}, children: {Buy: {tag: "${i}"}}}
      Row1: {active: false}
  )");
  // Row1 is inactive, which leaves the Buy nodes tagged 2 and 3; #2 counts from one and picks the
  // latter.
  EXPECT_EQ(play::FindAll("Template1/*/Buy").size(), 2);
  EXPECT_EQ(play::FindOne("Buy#2").Tag(), "3");
  EXPECT_TRUE(play::FindAll("Template1/Buy").empty());
}

}  // namespace
}  // namespace millrace
