#pragma once

#include "engine/core/names.h"

namespace millrace {

// The places where the game offers a rewarded ad. The ad service and the saved game know each by
// its name, so none may be renamed.
BOOST_DEFINE_ENUM_CLASS(AdType, None, Offline, Prestige, Spin, TipGift, skip_unlock_time,
                        FreeUpgrade, fly_coin, fly_collect, fly_boost, CEO, Build2TruckUpgrade,
                        Build5TruckUpgrade, RecycleFactoryCapacity, RecycleFactoryTruckSlot,
                        RecycleFactoryConvey, RecycleFactoryProfit)

}  // namespace millrace
