/*
 * Queues requesters until AnswerAll finds their paths, keeps each result and passes it to the
 * callback.
 */
#include "engine/nav/path_requester.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace millrace {
namespace {

struct Queue {
  std::vector<Handle<PathRequester>> waiting;
};

}  // namespace

const RegisterComponent<PathRequester> kPathRequester;

void PathRequester::Request(Vec3 from, Vec3 to, Callback onResult) {
  if (!IsBusy()) Global<Queue>().waiting.emplace_back(this);
  request_ = {from, to, std::move(onResult)};
}

void PathRequester::AnswerAll() {
  // Takes the list out first, so that a callback can queue a request without changing the list
  // under the loop.
  for (const Handle<PathRequester>& requester : std::exchange(Global<Queue>().waiting, {})) {
    if (requester && requester->IsBusy()) requester->Answer();
  }
}

void PathRequester::Answer() {
  // Cleared before the callback, which may ask again: a requester still busy would not be queued.
  const OpenRequest request = *std::exchange(request_, std::nullopt);
  lastPath_ = NavMesh::FindPath(request.from, request.to);
  CatchAndLog("A path's result", [&] { CallCopy(request.onResult, lastPath_); });
}

}  // namespace millrace
