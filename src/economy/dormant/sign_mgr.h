#pragma once

#include <vector>

#include "foundation/singletons/singleton.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

enum class SignState { CanSign, Signed, SignLock };

// One day of the sign-in calendar.
struct SignInfo {
  const RefSign& refSign;
  SignState signState = SignState::SignLock;
};

// A calendar that pays gold for coming back, one entry a day. The game ships no table for it.
class SignMgr : public Singleton<SignMgr> {
 public:
  void Init();
  void RefreshList();

  const std::vector<SignInfo>& SignInfoList() const { return signInfoList_; }
  // Null when the calendar has no such day.
  const SignInfo* GetSignInfo(int day) const;
  // How many days are signed.
  int SignDay() const;
  bool HasCanSign();
  // Nothing unless it is that day's turn.
  void TrySign(int day);

 private:
  std::vector<SignInfo> signInfoList_;
};

}  // namespace millrace
