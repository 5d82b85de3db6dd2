#pragma once

#include <atomic>
#include <functional>

#include "engine/scene/component.h"

namespace millrace {

class CrashCallBack;

// A platform that can catch crashes fills this in, as Global<NativeCrashHandler>(), before the game
// starts.
struct NativeCrashHandler {
  std::function<void(CrashCallBack&)> Init;
};

// What a platform's crash handler calls back, from any thread. Every finished frame is already on
// disk and half a frame must never be, so the calls write nothing themselves: they ask that the
// next commit, if there is one, be made durable.
class CrashCallBack : public Component {
 public:
  // Does nothing on a platform without a handler.
  void Init();

  void CarshInitCallBack();
  void CarshCallBack();
  void CarshHandle();

 private:
  void Awake() override;
  void LateUpdate() override;

  std::atomic<bool> wantsFlush_ = false;
};

}  // namespace millrace
