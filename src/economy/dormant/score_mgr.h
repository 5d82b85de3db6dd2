#pragma once

#include "economy/saved.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// A score and the best one so far. Nothing in the game scores yet.
class ScoreMgr : public Singleton<ScoreMgr> {
 public:
  void Init() { bestScore_.Load(); }

  int Score() const { return score_; }
  void SetScore(int score);
  int BestScore() const { return bestScore_.Get(); }
  void SetBestScore(int score);

 private:
  int score_ = 0;
  Saved<int> bestScore_{"BestScore"};
};

}  // namespace millrace
