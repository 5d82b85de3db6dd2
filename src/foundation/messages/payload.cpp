/*
 * Logs the position and the payload's size when a typed lookup finds nothing.
 */
#include "foundation/messages/payload.h"

#include "engine/core/log.h"

namespace millrace {

void Payload::LogMiss(std::size_t index) const {
  Log::Error("A message with {} values has none of the expected type at {}", Size(), index);
}

}  // namespace millrace
