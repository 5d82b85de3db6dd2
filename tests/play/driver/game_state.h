#pragma once

// The few things that the driver asks of the game itself; all else it learns from the scene.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace millrace::play {

bool IsPlaying();
bool IsWindowOpen(std::string_view className);
// The current factory's uncollected coin.
double UncollectedCoin();
void TurnCameraTo(Vec3 point);
// The window, lock or cover that keeps the player from the factory; nothing when there is none.
std::optional<std::string> WhatHoldsThePlayer();

}  // namespace millrace::play
