#pragma once

namespace millrace {

// What the keen player spends diamonds on.
struct Habits {
  bool hiresCEOs = true;
  bool researchesEpic = true;
  // Epic research only once every CEO is hired and at the top.
  bool researchesEpicLast = false;
  // The shop's largest time warp, which pays the most income a diamond.
  bool warpsTime = false;
};

// One second of an attentive player who watches no ad, played on the economy's classes: collects,
// claims whatever is due, and buys the cheapest thing on offer while saving for the next floor.
// Unlike the bot, this player researches, hires CEOs, moves on early and waits for countdowns. The
// park and the chests are left alone, and so is the shop unless `habits` say otherwise.
void PlayKeenly(const Habits& habits = {});

}  // namespace millrace
