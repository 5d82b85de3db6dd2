/*
 * Holds the current score and saves the best one.
 */
#include "economy/dormant/score_mgr.h"

#include "foundation/messages/send.h"
#include "foundation/tables/ref_enums.h"

namespace millrace {

void ScoreMgr::SetScore(int score) {
  const int change = score - score_;
  score_ = score;
  // Raised before the message goes out, so listeners to ScoreChange already find the new best
  // score.
  if (score > BestScore()) SetBestScore(score);
  Send::SendMsg(SendType::ScoreChange, change, score);
}

void ScoreMgr::SetBestScore(int score) {
  bestScore_.Set(score);
  Send::SendMsg(SendType::TaskValueChange, TaskType::BestScore);
}

}  // namespace millrace
