#include "platform/standins/stand_in.h"

#include "services/sdk/sdk.h"

namespace millrace::Veltro {
namespace {

Task Answer(Reply reply, std::function<void(bool)> answer) {
  co_await UnscaledSeconds(reply.delay);
  answer(reply.outcome == Outcome::Succeed);
}

}  // namespace

void StandIn::Later(Reply reply, std::function<void(bool)> answer) {
  if (reply.outcome != Outcome::Silence) StartTask(Answer(reply, std::move(answer)), this);
}

void StandIn::RecordLine(const std::string& line) const {
  // Throwing before the write keeps a refused call out of the journal.
  if (broken) throw SdkError(fmt::format("the {} stand-in is broken", name_));
  Global<Journal>().Add(fmt::format("{} {}", name_, line));
}

}  // namespace millrace::Veltro
