/*
 * Turns a native crash callback into a save on the component's own update: the callbacks raise an
 * atomic flag, and LateUpdate lowers it and saves.
 */
#include "foundation/crash_call_back.h"

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/save/local_save.h"

namespace millrace {

const RegisterComponent<CrashCallBack> kCrashCallBack;

void CrashCallBack::Awake() {
  Log::Info("【CrashCallBack :Try InitCarshCallBack");
  Init();
}

void CrashCallBack::Init() { CallCopy(Global<NativeCrashHandler>().Init, *this); }

void CrashCallBack::CarshInitCallBack() { Log::Info("【CrashCallBack :InitCarshCallBack"); }

void CrashCallBack::CarshCallBack() {
  wantsFlush_ = true;
  Log::Info("【CrashCallBack :CarshCallBack");
}

void CrashCallBack::CarshHandle() {
  wantsFlush_ = true;
  Log::Info("【CrashCallBack :CarshHandle");
}

void CrashCallBack::LateUpdate() {
  // Reading and clearing are one step, so a request that arrives during the save stays set for the
  // next LateUpdate.
  if (wantsFlush_.exchange(false)) LocalSave::SaveAll();
}

}  // namespace millrace
