/*
 * Walks the channels of the bus and drops one receiver's handlers from each.
 */
#include "foundation/messages/send.h"

namespace millrace {

void Send::UnregisterAll(const Tracked* receiver) {
  for (auto& channel : Instance().broadcastTable_) {
    if (!channel.Empty()) channel.RemoveAllOf(receiver);
  }
}

}  // namespace millrace
