#pragma once

namespace millrace {

// How a character gets to its target. Only Direct, Wayfind and Glide move it.
enum class MoveType { None, Direct, Wayfind, WayfindRange, Glide, Queue };

}  // namespace millrace
