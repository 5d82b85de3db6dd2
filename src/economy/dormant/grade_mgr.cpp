/*
 * Saves the grade and raises it when experience fills up, carrying the surplus over.
 */
#include "economy/dormant/grade_mgr.h"

#include "foundation/messages/send.h"

namespace millrace {

void GradeMgr::Init() { curGrade_.LoadUpTo(); }

void GradeMgr::SetCurGrade(int grade) {
  const int change = grade - CurGrade();
  curGrade_.Set(grade);
  Send::SendMsg(SendType::GradeChange, change, grade);
}

void GradeMgr::SetCurExp(int exp) {
  const int change = exp - curExp_;
  curExp_ = exp;
  if (exp >= MaxExp()) {
    // Taken off before the grade rises, since MaxExp grows with it: 250 at grade 1 loses 200.
    curExp_ -= MaxExp();
    SetCurGrade(CurGrade() + 1);
  }
  Send::SendMsg(SendType::ExpChange, change, curExp_, MaxExp());
}

}  // namespace millrace
