#pragma once

namespace millrace {

// The shape of the screen, by its width over its height.
enum class ScreenType { Phone, Pad, LongPhone, VeryLongPhone };

}  // namespace millrace
