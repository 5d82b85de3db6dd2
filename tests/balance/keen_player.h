#pragma once

namespace millrace {

// One second of an attentive player who watches no ad, played on the economy's classes: collects,
// claims whatever is due, and buys the cheapest thing on offer while saving for the next floor.
// Unlike the bot, this player researches, hires CEOs, moves on early and waits for countdowns. The
// park, the chests and the shop are left alone.
void PlayKeenly();

}  // namespace millrace
