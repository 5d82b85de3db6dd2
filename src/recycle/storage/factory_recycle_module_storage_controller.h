#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "recycle/storage/factory_recycle_stored_wood_runtime_data.h"
#include "recycle/storage/i_factory_recycle_stored_wood_source.h"

namespace millrace {

class FactoryRecycleModuleContext;
struct WoodKind;

// The logs on a park's platform. Only their numbers are saved; they are laid out anew, a few in
// each frame, when the park is shown again.
class FactoryRecycleModuleStorageController final : public Tracked,
                                                    public IFactoryRecycleStoredWoodSource {
 public:
  static constexpr float AUTO_SAVE_INTERVAL = 5;
  static constexpr int RESTORE_BATCH_COUNT_PER_FRAME = 32;
  static constexpr std::string_view STORAGE_SAVE_KEY_PREFIX = "FACTORY_RECYCLE_STORAGE";
  // The platform is full when it has no room for one of these.
  static constexpr std::string_view STANDARD_STORAGE_CHECK_WOOD_KEY = "wood_0";

  struct StorageSaveData {
    std::string woodKey;
    int count = 0;
  };

  FactoryRecycleModuleStorageController(int factoryID, FactoryRecycleModuleContext& context)
      : factoryID_(factoryID), context_(context) {}

  // Whether the park has a platform at all.
  bool HasStorage() const;
  // False when there is no room, and for a key of unknown size, which is logged.
  bool TryStoreWood(std::string_view woodKey, bool allowDepthExpansion = false);

  bool HasAnyStoredWoodObject() const override { return !runtimeStorageDataList_.empty(); }
  // As of the last log that came or went.
  bool IsStorageFull() const override { return isStorageFull_; }
  float GetStorageOccupancyRatio() const override;
  std::optional<FactoryRecycleStoredWoodOutputPreview> TryPeekNextOutputWood() const override;
  std::optional<FactoryRecycleStoredWoodOutputRequest> TryRequestOutputStoredWood() override;

  // Once a frame.
  void TryAutoSaveStorage();
  // Writes nothing before the first restore or change, so a park that was not visited keeps its
  // save.
  void SaveData(bool force);
  // Once between two ClearData.
  void TryRestoreStorageFromSave();
  // Releases the logs without saving.
  void ClearData();
  // Throws the logs away, also from the save.
  void DiscardAll();

 private:
  Task RestoreStorage(std::vector<StorageSaveData> saved);
  void FinishRestore(bool mismatch);
  // Lays a log on the platform without counting it.
  bool TryPlaceWood(const WoodKind& kind, bool allowDepthExpansion);
  void RebuildStorageLayout();
  void CountWood(std::string_view woodKey, int change);
  void RefreshStorageFullState();
  void SetStorageFullState(bool isFull);

  int factoryID_;
  FactoryRecycleModuleContext& context_;
  std::vector<FactoryRecycleStoredWoodRuntimeData> runtimeStorageDataList_;  // Oldest first.
  // In the order the kinds came, which the save keeps: a restore lays them out in that order, so
  // the platform hands out the same kind first after a restart. During a restore this includes
  // the logs that are still to come.
  tsl::ordered_map<std::string, int> storedWoodCountDic_;
  TaskHandle restoreStorageCoroutine_;
  float pendingSaveTime_ = 0;
  bool isStorageDirty_ = false;
  bool hasRestoreFromSave_ = false;
  bool hasStorageStateInitialized_ = false;
  bool isStorageFull_ = false;
};

}  // namespace millrace
