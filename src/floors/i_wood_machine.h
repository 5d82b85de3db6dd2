#pragma once

#include <functional>

namespace millrace {

// One machine of a station. The station owns it and ticks it.
class IWoodMachine {
 public:
  virtual ~IWoodMachine() = default;

  virtual void SetData(bool playCreateAni) = 0;
  virtual void ClearData() = 0;
  virtual void Update() = 0;
  // Called with the machine each time it has finished a piece.
  virtual void InitWoodCompleteCallBack(std::function<void(IWoodMachine&)> callBack) = 0;
  virtual void RefreshSpeed() = 0;
};

}  // namespace millrace
