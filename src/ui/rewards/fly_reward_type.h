#pragma once

namespace millrace {

// What the flying bonus carries.
enum class FlyRewardType { Coin, AutoCollect, Boost };

}  // namespace millrace
