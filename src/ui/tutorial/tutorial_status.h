#pragma once

namespace millrace {

// The steps of the opening tutorial, by the numbers under which they are saved.
enum class TutorialStatus {
  None = 0,
  StartGame = 100,
  WaitHouseBuild,
  ClickHouse,
  WaitWindowOpen,
  UnlockFirstWorker,
  ClickTruckPanel,
  UnlockFirstTruck,
  EndGame,
  Item_Tutorial = 200,
};

}  // namespace millrace
