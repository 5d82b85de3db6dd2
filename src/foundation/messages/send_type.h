#pragma once

namespace millrace {

// The messages of the bus, each with its payload if it has one. Missing numbers are reserved.
enum class SendType {
  TimeUpdate = 1,
  LoadingProgress = 2,  // float progress, 0..1
  SignChane = 3,
  GradeChange = 4,  // int change, int grade
  ExpChange = 5,    // int change, int experience, int experience of a full grade
  GoldChange = 6,   // double change, double gold
  ScoreChange = 7,  // int change, int score
  RoleChange = 8,
  SignDayChange = 9,       // int day
  TryUnLockItem = 10,      // int shop item id
  UnLockItemSuccess = 11,  // ShopItemState
  UseItemChange = 12,      // int item id
  TaskComplete = 13,       // int task id
  TaskValueChange = 14,    // TaskType
  ProductProgressChange = 15,
  FactoryChange = 16,
  FloorEarnCoin = 17,  // int FloorID, double amount
  DiamondChange = 18,
  TrySetTotalSecondIncome = 19,
  MissionValueAdd = 20,      // MissionType, double amount, int factory id or 0
  FloorUnlock = 21,          // int FloorID
  FloorUpgrade = 22,         // int factory id, int FloorID
  ProductMoveComplete = 23,  // int FloorID, string product id, ProductInfo*
  ShowRate = 24,             // int FloorID, int level
  CheckUnlockTimeChange = 25,
  FactoryCoinChange = 26,  // int factory id
  ProductInfoChange = 27,  // int FloorID
  CameraToLastLockFloor = 28,
  CEOUpgrade = 29,
  TotalBoostMulChange = 30,
  BoostBackpackChange = 31,
  BoostTime = 32,        // BoostType, int64 seconds left, float multiple
  ShowTopClose = 33,     // string class name of the window
  ShowFlyCoin = 34,      // CurrencyType, Vec3 world start, int icons
  MissionComplete = 35,  // int slot index
  MissionValueChange = 36,
  MissionTip = 37,
  FactoryCoinCollect = 38,
  OpenAutoCollect = 39,
  OpenBoost = 40,
  AutoCollectOpen = 41,  // bool running
  SpeedBoostOpen = 42,   // bool running
  OfflineTimeGain = 43,  // int64 seconds away
  SaveGame = 44,
  ShowFlyReward = 45,
  HideFlyReward = 46,
  HidePortal = 47,
  RefreshNewWorld = 48,
  WorldChange = 49,  // int first factory id of the new world
  ShowPortal = 50,
  HideTopPanel = 51,
  ShowTopPanel = 52,
  CameraClosetChange = 53,  // bool next unlock is a build floor, int truck level of the next floor
  NextFactory = 54,
  PreFactory = 55,
  ShowNewFloor = 56,  // FloorInfo*
  RefreshFloorView = 57,
  UnlockFloorSuccess = 58,  // int FloorID, FloorState
  UnlockAllView = 59,
  FloorPrestigeUpgrade = 60,
  ResearchRefresh = 61,
  AchievementProfitChange = 62,
  AchievementCanComplete = 63,
  AddAchievement = 64,  // AchievementType, int product id, int count, int factory id
  ShowTip = 65,         // TipInfo*
  LangChange = 66,
  TryResetTipNew = 67,
  TryResetTipGuide = 68,
  RefreshAllFloorGain = 69,
  NewWorld = 70,
  ResetWorldLevelChange = 71,
  TryResetWorld = 72,
  ShowNextWorld = 73,
  FocusOn = 79,
  RefreshDaily = 80,
  RefreshSecondTime = 81,  // string "hh:mm:ss" until the next local day
  RewadPlusCountChange = 84,
  CurrentLevelChange = 85,      // int level
  MaxUnlockedLevelChange = 86,  // int level
  HouseUpgradeSuccess = 87,     // HouseDataType
  RefreshWorkerSpeed = 88,
  RefreshTruckUpgradeView = 89,
  RefreshHouseUpgradeView = 90,
  FactoryRecycleStorageFull = 91,              // int factory id
  FactoryRecycleStorageNotFull = 92,           // int factory id
  FactoryRecycleModuleUnlockButtonClick = 93,  // int factory id
  FactoryRecycleModuleStateRefresh = 94,       // int factory id
  NewFloorWindowClosed = 95,
  ADTicketChange = 96,
};

}  // namespace millrace
