#pragma once

#include <array>

#include "engine/core/event.h"
#include "foundation/messages/payload.h"
#include "foundation/messages/send_type.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

using BroadcastCallBack = Delegate<const Payload&>;

// The message bus, by which the parts of the game tell each other of changes:
//
//   Send::RegisterMsg(SendType::GoldChange, this, &TopBar::OnGoldChange);
//   Send::SendMsg(SendType::GoldChange, change, gold);
//   void TopBar::OnGoldChange(const Payload& payload) { Show(payload.Get<double>(1)); }
//
// A handler takes the payload or nothing, and is never called once its receiver is gone.
class Send : public Singleton<Send> {
 public:
  // Calls the handlers that are registered now, in their order, and allocates nothing. A handler
  // that throws ends the delivery, and the exception reaches the sender.
  template <class... Values>
  static void SendMsg(SendType type, const Values&... values) {
    const std::array<Payload::Value, sizeof...(Values)> boxed{Payload::Value(values)...};
    Channel(type)(Payload(boxed));
  }

  // The same receiver and method are registered at most once for a message. A lambda takes the
  // payload and stays registered for as long as `receiver` lives.
  template <class T, class Handler>
  static void RegisterMsg(SendType type, T* receiver, Handler handler) {
    Channel(type).Add(BroadcastCallBack(receiver, std::move(handler)));
  }
  template <class T, class Method>
  static void UnregisterMsg(SendType type, T* receiver, Method method) {
    Channel(type).Remove(receiver, method);
  }
  // From every message.
  static void UnregisterAll(const Tracked* receiver);

 private:
  static constexpr std::size_t kChannelCount = static_cast<int>(SendType::ADTicketChange) + 1;

  static Event<const Payload&>& Channel(SendType type) {
    return Instance().broadcastTable_.at(static_cast<std::size_t>(type));
  }

  std::array<Event<const Payload&>, kChannelCount> broadcastTable_;
};

}  // namespace millrace
