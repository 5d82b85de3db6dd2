#pragma once

#include <map>
#include <string>

#include "engine/core/handle.h"

namespace millrace {

// Notes what a player achieves, and when. Each piece of news can be printed as a line,
// "@,seconds,kind,id,value", which scripts/balance turns into the plot and its tables.
class Chronicle : public Tracked {
 public:
  Chronicle();

  // Once a second of play.
  void Look();

  int Seconds() const { return seconds_; }
  // The second at which a floor, by its global id, was first seen at that level.
  int Reached(int floorID, int level = 1) const { return firstSeen_.at({floorID, level}); }
  // The longest time so far in which no gold was spent.
  int LongestWait() const { return longestWait_; }

  bool isPrinting = false;

 private:
  // A station's products over a stretch of levels, and how many its shown income promised.
  struct Output {
    double made = 0;
    double promised = 0;
  };

  void Note(std::string_view kind, int id, double value);
  void LookAtFloors();
  void Print(std::string_view kind, int id, double value) const;

  int seconds_ = 0;
  int lastPurchase_ = 0;
  int longestWait_ = 0;
  double diamonds_ = 0;
  std::map<std::pair<int, int>, int> firstSeen_;
  std::map<std::pair<std::string, int>, double> noted_;
  std::map<int, Output> outputByFloor_;
};

}  // namespace millrace
