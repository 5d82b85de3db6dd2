#pragma once

#include "economy/saved.h"
#include "foundation/messages/payload.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// The player's grade, which rises with experience. Nothing in the game gives any yet.
class GradeMgr : public Singleton<GradeMgr> {
 public:
  static constexpr int GradeMaxExp = 100;
  static constexpr int DefaultMaxExp = 100;

  void Init();

  int CurGrade() const { return curGrade_.Get(); }
  void SetCurGrade(int grade);
  int MaxExp() const { return CurGrade() * GradeMaxExp + DefaultMaxExp; }
  // Not saved. Reaching MaxExp raises the grade, by one at most.
  int CurExp() const { return curExp_; }
  void SetCurExp(int exp);
  void OnExpAdd(const Payload& payload) { SetCurExp(curExp_ + payload.Get<int>(0)); }

 private:
  Saved<int> curGrade_{"Grade", 1};
  int curExp_ = 0;
};

}  // namespace millrace
