/*
 * Keeps a platform's logs in step across the planner's allocations, runtimeStorageDataList_ with
 * the objects, and storedWoodCountDic_ with the numbers per kind. Storing and handing out change
 * all three, and CountWood marks the result for TryAutoSaveStorage to write. Restoring fills in
 * the counts at once and the objects over several frames, after which FinishRestore brings the
 * counts into line with the objects. Logs leave from the back of the list, which lets the planner
 * try to undo its last allocation instead of laying out everything anew.
 */
#include "recycle/storage/factory_recycle_module_storage_controller.h"

#include "engine/core/frame_time.h"
#include "foundation/co_delegator.h"
#include "foundation/messages/send.h"
#include "foundation/object_pool.h"
#include "foundation/save/local_save_list.h"
#include "recycle/factory_recycle_module_context.h"
#include "recycle/park_save_key.h"
#include "recycle/wood_kinds.h"

namespace millrace {
namespace {

using StorageSaveData = FactoryRecycleModuleStorageController::StorageSaveData;

const WoodKind* RequireWoodKind(std::string_view woodKey) {
  const WoodKind* kind = FindWoodKind(woodKey);
  if (!kind) Log::Error("FactoryRecycleModule 未找到木头尺寸：{}", woodKey);
  return kind;
}

}  // namespace

static void to_json(nlohmann::ordered_json& json, const StorageSaveData& record) {
  json = {{"woodKey", record.woodKey}, {"count", record.count}};
}

static void from_json(const nlohmann::ordered_json& json, StorageSaveData& record) {
  // A record that is not a JSON object keeps its empty key and zero count, and
  // TryRestoreStorageFromSave then drops it.
  if (json.is_object()) {
    record = {json.value("woodKey", ""),
              ReadValue<int>(json.value("count", nlohmann::ordered_json(0)))};
  }
}

bool FactoryRecycleModuleStorageController::HasStorage() const {
  return context_.StoragePlanner && context_.RuntimeRoot;
}

bool FactoryRecycleModuleStorageController::TryStoreWood(std::string_view woodKey,
                                                         bool allowDepthExpansion) {
  const WoodKind* kind = HasStorage() ? RequireWoodKind(woodKey) : nullptr;
  if (!kind) return false;
  if (!TryPlaceWood(*kind, allowDepthExpansion)) {
    SetStorageFullState(true);
    return false;
  }
  CountWood(woodKey, +1);
  RefreshStorageFullState();
  return true;
}

float FactoryRecycleModuleStorageController::GetStorageOccupancyRatio() const {
  return HasStorage() ? context_.StoragePlanner->GetApproxOccupancyRatio() : 0;
}

std::optional<FactoryRecycleStoredWoodOutputPreview>
FactoryRecycleModuleStorageController::TryPeekNextOutputWood() const {
  if (!HasStorage() || runtimeStorageDataList_.empty()) return std::nullopt;
  const auto& next = runtimeStorageDataList_.back();
  if (!next.saveGO) return std::nullopt;
  return {{next.woodKey, next.saveGO->Position().z}};
}

std::optional<FactoryRecycleStoredWoodOutputRequest>
FactoryRecycleModuleStorageController::TryRequestOutputStoredWood() {
  if (!TryPeekNextOutputWood()) return std::nullopt;
  // Taken off the list before the planner is asked, so that a rebuild does not lay out the
  // departing log again. The peek above has made sure that its object exists.
  const auto log = std::move(runtimeStorageDataList_.back());
  runtimeStorageDataList_.pop_back();
  CountWood(log.woodKey, -1);
  // Each log taken restarts the wait, so a steady unloading is saved 5 seconds after its last log.
  pendingSaveTime_ = 0;
  if (!context_.StoragePlanner->TryRollbackLastAllocation(log.allocationHandle)) {
    RebuildStorageLayout();
  }
  SetStorageFullState(false);
  return {{log.woodKey, log.saveGO, log.saveGO->Position(), log.saveGO->Rotation()}};
}

// --- Saving and restoring ---

void FactoryRecycleModuleStorageController::TryAutoSaveStorage() {
  pendingSaveTime_ = isStorageDirty_ ? pendingSaveTime_ + FrameTime::Delta() : 0;
  if (pendingSaveTime_ >= AUTO_SAVE_INTERVAL) SaveData(false);
}

void FactoryRecycleModuleStorageController::SaveData(bool force) {
  if (!hasStorageStateInitialized_ || !(force || isStorageDirty_)) return;
  std::vector<StorageSaveData> records;
  // The counts are written, not the objects, so a save in the middle of a restore keeps the logs
  // that are still to be laid.
  for (const auto& [woodKey, count] : storedWoodCountDic_) records.push_back({woodKey, count});
  LocalSave::SetList(ParkSaveKey(STORAGE_SAVE_KEY_PREFIX, factoryID_), records);
  isStorageDirty_ = false;
  pendingSaveTime_ = 0;
}

void FactoryRecycleModuleStorageController::TryRestoreStorageFromSave() {
  if (hasRestoreFromSave_ || !HasStorage() || HasAnyStoredWoodObject()) return;
  // Set before the save is read, so an empty one also counts as restored.
  hasRestoreFromSave_ = hasStorageStateInitialized_ = true;

  auto saved =
      LocalSave::GetList<StorageSaveData>(ParkSaveKey(STORAGE_SAVE_KEY_PREFIX, factoryID_));
  std::erase_if(saved,
                [](const auto& record) { return record.woodKey.empty() || record.count < 1; });
  if (saved.empty()) return;

  storedWoodCountDic_.clear();
  for (const auto& [woodKey, count] : saved) storedWoodCountDic_[woodKey] = count;
  isStorageDirty_ = false;
  pendingSaveTime_ = 0;
  restoreStorageCoroutine_ = CoDelegator::Coroutine(RestoreStorage(std::move(saved)));
}

// `saved` is taken by value because the coroutine outlives its caller. The pause counts logs
// across the kinds: with 70 of them it comes after the 32nd and the 64th. An unknown kind places
// nothing, and since each count is at least 1 here, that is a mismatch.
Task FactoryRecycleModuleStorageController::RestoreStorage(std::vector<StorageSaveData> saved) {
  int created = 0;
  bool mismatch = false;
  for (const StorageSaveData& record : saved) {
    const WoodKind* kind = RequireWoodKind(record.woodKey);
    int restored = 0;
    while (kind && restored < record.count && TryPlaceWood(*kind, false)) {
      ++restored;
      if (++created % RESTORE_BATCH_COUNT_PER_FRAME == 0) co_await NextFrame();
    }
    if (restored == record.count) continue;
    mismatch = true;
    if (kind) {
      Log::Warning("FactoryRecycleModule 恢复存档时容量不足，woodKey={0}，已恢复 {1}/{2}",
                   record.woodKey, restored, record.count);
    }
  }
  FinishRestore(mismatch);
}

// What lies on the platform is the truth: logs may have come and gone meanwhile, and a damaged
// save may have named a key twice.
void FactoryRecycleModuleStorageController::FinishRestore(bool mismatch) {
  tsl::ordered_map<std::string, int> counts;
  for (const auto& log : runtimeStorageDataList_) ++counts[log.woodKey];
  // If a save names a key twice, with 2 and 3, the dictionary holds 3 but 5 logs are laid when
  // there is room, so 5 is written back. The comparison also heeds the order of the kinds.
  if (mismatch || counts != storedWoodCountDic_) {
    storedWoodCountDic_ = std::move(counts);
    SaveData(true);
  }
  RefreshStorageFullState();
}

void FactoryRecycleModuleStorageController::ClearData() {
  // Stopped first, or it would go on laying logs on the emptied platform.
  restoreStorageCoroutine_.Stop();
  for (const auto& log : runtimeStorageDataList_) ObjectPool::Instance().Recycle(log.saveGO);
  runtimeStorageDataList_.clear();
  storedWoodCountDic_.clear();
  context_.RebuildStoragePlanner();
  hasRestoreFromSave_ = hasStorageStateInitialized_ = isStorageDirty_ = false;
  pendingSaveTime_ = 0;
  SetStorageFullState(false);
}

void FactoryRecycleModuleStorageController::DiscardAll() {
  ClearData();
  // ClearData has just reset these. Without them SaveData would return early, and the old save
  // could be restored.
  hasRestoreFromSave_ = hasStorageStateInitialized_ = true;
  SaveData(true);
}

// --- The platform ---

bool FactoryRecycleModuleStorageController::TryPlaceWood(const WoodKind& kind,
                                                         bool allowDepthExpansion) {
  // The planner is asked first, so a refusal takes nothing from the pool.
  const auto place = context_.StoragePlanner->TryAllocate(kind.size, allowDepthExpansion);
  if (!place) return false;
  const Handle<Node> log =
      ObjectPool::Instance().Get(kWoodPoolPath, kind.key, context_.RuntimeRoot);
  LayWood(*log, place->localPos);
  runtimeStorageDataList_.push_back({std::string(kind.key), log, place->handle});
  return true;
}

// A log that no longer fits stays where it is.
void FactoryRecycleModuleStorageController::RebuildStorageLayout() {
  context_.RebuildStoragePlanner();
  for (auto& log : runtimeStorageDataList_) {
    if (!log.saveGO) continue;
    // The kind is found, since TryPlaceWood took the key from a known one.
    const auto place = context_.StoragePlanner->TryAllocate(FindWoodKind(log.woodKey)->size);
    if (!place) continue;
    LayWood(*log.saveGO, place->localPos);
    log.allocationHandle = place->handle;
  }
}

void FactoryRecycleModuleStorageController::CountWood(std::string_view woodKey, int change) {
  auto entry = storedWoodCountDic_.try_emplace(std::string(woodKey)).first;
  entry.value() += change;
  // A kind at zero is dropped, so if it returns it goes to the end of the order.
  if (entry->second <= 0) storedWoodCountDic_.erase(entry);
  hasStorageStateInitialized_ = isStorageDirty_ = true;
}

void FactoryRecycleModuleStorageController::RefreshStorageFullState() {
  // The table of kinds must contain this key.
  const Vec3 standardSize = FindWoodKind(STANDARD_STORAGE_CHECK_WOOD_KEY)->size;
  SetStorageFullState(!context_.StoragePlanner->CanAllocate(standardSize));
}

void FactoryRecycleModuleStorageController::SetStorageFullState(bool isFull) {
  // A message goes out only when the state changes, so callers may set the same value repeatedly.
  if (std::exchange(isStorageFull_, isFull) == isFull) return;
  Send::SendMsg(
      isFull ? SendType::FactoryRecycleStorageFull : SendType::FactoryRecycleStorageNotFull,
      factoryID_);
}

}  // namespace millrace
