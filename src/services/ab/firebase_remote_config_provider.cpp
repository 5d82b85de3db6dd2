/*
 * Runs the SDK's settings, defaults, fetch and activation as one coroutine chain and hands the
 * single outcome to whoever queued for it. FetchConfig queues a key and, unless a fetch is
 * running, has FetchAllConfigs set the state to Fetching and launch the chain. globalFetchState_
 * is what the parts share: the fetch steps look at it again after a wait and stop once it is no
 * longer Fetching. CompleteGlobalFetch sets the final state, empties both queues and runs the
 * callbacks, whether the chain, the timeout or a cancel calls it.
 */
#include "services/ab/firebase_remote_config_provider.h"

#include "engine/core/frame_time.h"
#include "services/core/error_text.h"
#include "services/core/zq_co_delegator.h"
#include "services/core/zq_log.h"
#include "services/sdk/sdk.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[ZQRC]"};
constexpr std::chrono::hours DEFAULT_CACHE_EXPIRATION_HOURS{12};
// Seconds. The limits count polls, not the clock.
constexpr float SETTINGS_DEFAULTS_WAIT_TIME = 10;
constexpr float kActivateWaitTime = 10;
constexpr float TIMEOUT_BUFFER = 5;
constexpr float POLL_INTERVAL = 0.1f;

constexpr char kDefaultDocument[] =
    "{\r\n  \"default_config\": {\r\n    \"ab_user_ratio\": 0\r\n  }\r\n}";

RemoteConfigSdk& RemoteConfig() { return Sdk<RemoteConfigSdk>(); }

bool IsComplete(const SdkTask& task) {
  // A wait of zero only asks for the state and does not hold up the frame. A task that failed
  // counts as complete too, since a stored exception also makes it ready.
  return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ReportWaited(const FirebaseRemoteConfigProvider::OnWaited& callback, const SdkTask& task) {
  if (callback) kLog.Try("[RC] Task 回调异常: ", [&] { callback(task); });
}

// What went wrong with it; nothing for a task that has completed well.
std::optional<std::string> FailureOf(const SdkTask& task) {
  // An unfinished task has to be turned away here, because get() would block the thread until it
  // ended.
  if (!IsComplete(task)) return DescribeError(nullptr);
  try {
    task.get();
    return std::nullopt;
  } catch (const std::exception&) {
    return DescribeError(std::current_exception());
  }
}

}  // namespace

// Each is a call and the lines that tell how it went.
struct FirebaseRemoteConfigProvider::SetupStep {
  std::function<SdkTask()> start;
  // Prefix for a throw from `start` itself; `failed` is for a task that ended badly or was still
  // running when the wait was over.
  const char* threw;
  const char* failed;
  std::string succeeded;
  std::string gaveUp;  // The fetch goes on without it.
};

struct FirebaseRemoteConfigProvider::FetchStep {
  SdkTask (RemoteConfigSdk::*start)();
  float timeout;
  std::string name;
  // Logged when the state leaves Fetching between two polls; `tooLate` is for a change during the
  // one frame after the task has completed.
  const char* cancelled;
  const char* tooLate;
};

void FirebaseRemoteConfigProvider::FetchConfig(const std::string& key, Answer answer) {
  if (key.empty()) kLog.Error("[RC] 配置key不能为空");
  // Once the state is final the answer is called before this method returns; otherwise it comes
  // later, from the queue.
  if (key.empty() || globalFetchState_ == GlobalFetchState::Failed)
    return CallCopy(answer, std::nullopt);
  if (globalFetchState_ == GlobalFetchState::Fetched) return CallCopy(answer, GetConfig(key));
  // Queued before the fetch is started, so that the request is in place however early the chain
  // ends. Further requests for the same key join its list and start no second fetch.
  pendingKeyRequests_[key].push_back(std::move(answer));
  if (!IsFetching()) FetchAllConfigs();
}

void FirebaseRemoteConfigProvider::FetchAllConfigs(std::function<void(bool)> done) {
  if (globalFetchState_ == GlobalFetchState::Failed) {
    kLog.Warning("[RC] 配置获取已失败");
    return CallCopy(done, false);
  }
  if (globalFetchState_ == GlobalFetchState::Fetched) {
    kLog.Info("[RC] 配置已获取，直接返回");
    return CallCopy(done, true);
  }
  if (done) globalFetchCallbacks_.push_back(std::move(done));
  if (IsFetching()) return kLog.Info("[RC] 配置正在获取中，加入等待队列");
  kLog.Info("[RC] 开始全局 Fetch Remote Config（轮询模式）");
  // Set before the chain is launched, because after the setup the chain goes on only in this
  // state.
  globalFetchState_ = GlobalFetchState::Fetching;
  PerformGlobalFetch();
}

void FirebaseRemoteConfigProvider::PerformGlobalFetch() {
  ZQCoDelegator::Coroutine(FetchCoroutineWithPolling());
}

Task FirebaseRemoteConfigProvider::FetchCoroutineWithPolling() {
  const std::chrono::milliseconds timeout(RoundToInt(fetchTimeout_ * 1000));
  // The steps live in this coroutine's frame and are passed on by reference. That holds because
  // each child task is awaited before the frame ends.
  const SetupStep settings{
      [timeout] { return RemoteConfig().SetSettings(timeout, DEFAULT_CACHE_EXPIRATION_HOURS); },
      "[RC] 配置 SDK 设置异常: ", "[RC] SDK 设置配置失败: ",
      fmt::format("[RC] SDK 设置配置成功 (超时: {}s, 缓存: {}h)", fetchTimeout_,
                  DEFAULT_CACHE_EXPIRATION_HOURS.count()),
      fmt::format("[RC] 等待 SDK 设置超时 ({}s)，继续 Fetch", SETTINGS_DEFAULTS_WAIT_TIME)};
  const SetupStep defaults{
      [] {
        return RemoteConfig().SetDefaults(
            {{"ab_config_android", kDefaultDocument}, {"ab_config_iOS", kDefaultDocument}});
      },
      "[RC] 设置默认配置异常: ", "[RC] 默认配置设置失败: ", "[RC] 默认配置设置成功",
      fmt::format("[RC] 等待默认配置超时 ({}s)，继续 Fetch", SETTINGS_DEFAULTS_WAIT_TIME)};
  const FetchStep fetch{&RemoteConfigSdk::Fetch, fetchTimeout_, "FetchAsync",
                        "[RC] Fetch 被外部取消或超时", "[RC] 全局 Fetch 已超时或取消"};
  const FetchStep activate{&RemoteConfigSdk::Activate, kActivateWaitTime, "ActivateAsync",
                           "[RC] Activate 被外部取消", "[RC] 全局 Activate 已超时"};

  Task configuring = RunSetupStep(settings, settingsConfigured_);
  co_await configuring;
  Task settingDefaults = RunSetupStep(defaults, defaultsSet_);
  co_await settingDefaults;
  co_await NextFrame();
  // The setup steps do not look at the state, so a cancel during them takes effect here, before
  // the fetch is started.
  if (!IsFetching()) co_return;

  // One guard over fetch and activation together. With the default of 40 s it fires after 45 s, so
  // a fetch that took 38 s leaves activation about 7 s, less than its own limit of 10.
  globalTimeoutCoroutine_ = ZQCoDelegator::Coroutine(GlobalTimeout(fetchTimeout_ + TIMEOUT_BUFFER));
  kLog.Info("[RC] 开始 FetchAsync（轮询模式）...");
  Task fetching = RunFetchStep(fetch);
  co_await fetching;
  // RunFetchStep returns no result. A step that failed has already called
  // CompleteGlobalFetch(false), so any state but Fetching means stop here.
  if (!IsFetching()) co_return;

  kLog.Info("[RC] FetchAsync 成功，开始 Activate...");
  co_await NextFrame();
  Task activating = RunFetchStep(activate);
  co_await activating;
  if (!IsFetching()) co_return;

  kLog.Info("[RC] 全局 Remote Config 获取并激活成功（轮询模式）");
  CompleteGlobalFetch(true);
}

Task FirebaseRemoteConfigProvider::RunSetupStep(const SetupStep& step, bool& isDone) {
  SdkTask task;
  // `isDone` refers to a member flag and is tested first, so a step that succeeded in an earlier
  // chain does not call the SDK again. If `start` throws, the flag stays false and the chain goes
  // on.
  if (isDone || !kLog.Try(step.threw, [&] { task = step.start(); })) co_return;
  Task waiting = WaitForTaskWithPolling(task, {}, SETTINGS_DEFAULTS_WAIT_TIME);
  co_await waiting;
  // A task still running brings both warnings, this one and the next, because FailureOf counts an
  // unfinished task as failed.
  if (!IsComplete(task)) kLog.Warning("{}", step.gaveUp);
  if (const auto failure = FailureOf(task)) {
    kLog.Warning("{}{}", step.failed, *failure);
  } else {
    kLog.Info("{}", step.succeeded);
    isDone = true;
  }
}

Task FirebaseRemoteConfigProvider::RunFetchStep(const FetchStep& step) {
  SdkTask task;
  if (!kLog.Try("[RC] " + step.name + " 启动异常: ",
                [&] { task = (RemoteConfig().*step.start)(); })) {
    co_return CompleteGlobalFetch(false);
  }
  // `elapsed` begins at one interval, so a limit of 10 s allows about 99 waits of 0.1 s. A task
  // that is complete ends the loop before the limit is looked at.
  for (float elapsed = POLL_INTERVAL; !IsComplete(task); elapsed += POLL_INTERVAL) {
    // Comes before the limit, since a fetch that has already ended must not reach
    // CompleteGlobalFetch again and have its state turned into Failed.
    if (!IsFetching()) co_return kLog.Warning("{}", step.cancelled);
    if (elapsed >= step.timeout) {
      kLog.Warning("[RC] {} 轮询超时 ({}s)", step.name, step.timeout);
      co_return CompleteGlobalFetch(false);
    }
    co_await Seconds(POLL_INTERVAL);
  }
  co_await NextFrame();

  if (!IsFetching()) co_return kLog.Warning("{}", step.tooLate);
  if (const auto failure = FailureOf(task)) {
    kLog.Error("[RC] {} 失败: {}", step.name, *failure);
    CompleteGlobalFetch(false);
  }
}

Task FirebaseRemoteConfigProvider::WaitForTaskWithPolling(SdkTask task, OnWaited callback,
                                                          float timeout) {
  if (timeout <= 0) timeout = fetchTimeout_;
  for (float elapsed = POLL_INTERVAL; !IsComplete(task); elapsed += POLL_INTERVAL) {
    if (elapsed >= timeout) {
      kLog.Warning("[RC] Task 轮询超时 ({}s)", timeout);
      break;
    }
    co_await Seconds(POLL_INTERVAL);
  }
  // The callback comes at least one frame later, even for a task that was complete at the start.
  // It also runs after a timeout, so it has to check the task itself.
  co_await NextFrame();
  ReportWaited(callback, task);
}

Task FirebaseRemoteConfigProvider::WaitForTaskEveryFrame(SdkTask task, OnWaited callback,
                                                         float timeout) {
  if (timeout <= 0) timeout = fetchTimeout_;
  for (float elapsed = 0; !IsComplete(task);) {
    // Adds up frame times where the polled version counts intervals: at 60 frames a second, 40 s
    // are about 2400 rounds. Giving up logs nothing here.
    elapsed += FrameTime::Delta();
    if (elapsed >= timeout) break;
    co_await NextFrame();
  }
  co_await NextFrame();
  ReportWaited(callback, task);
}

Task FirebaseRemoteConfigProvider::GlobalTimeout(float seconds) {
  kLog.Info("[RC] 启动全局超时保护: {}s", seconds);
  co_await Seconds(seconds);
  if (!IsFetching()) co_return;
  kLog.Warning("[RC] 全局保护超时触发 ({}s)", seconds);
  CompleteGlobalFetch(false);
}

void FirebaseRemoteConfigProvider::CompleteGlobalFetch(bool success) {
  ZQCoDelegator::StopCoroutineEx(globalTimeoutCoroutine_);
  // The state must change before the callbacks run: GetConfig below answers only in Fetched, and a
  // callback that asks for another key is then answered at once and not queued.
  globalFetchState_ = success ? GlobalFetchState::Fetched : GlobalFetchState::Failed;
  kLog.Info("[RC] 全局 Fetch 完成: {}, 待回调数量: {}", success ? "成功" : "失败",
            globalFetchCallbacks_.size());
  // Both queues are moved out before they are walked, so a callback may touch the members without
  // disturbing the loop. Each call has its own Try, so that a throw in one does not keep the rest
  // from being answered.
  for (const auto& done : std::exchange(globalFetchCallbacks_, {})) {
    kLog.Try("[RC] 全局回调执行异常: ", [&] { done(success); });
  }
  for (const auto& [key, answers] : std::exchange(pendingKeyRequests_, {})) {
    const auto value = success ? GetConfig(key) : std::nullopt;
    for (const Answer& answer : answers)
      kLog.Try("[RC] Key 回调执行异常: ", [&] { CallCopy(answer, value); });
  }
}

std::optional<std::string> FirebaseRemoteConfigProvider::GetConfig(const std::string& key) const {
  if (globalFetchState_ != GlobalFetchState::Fetched) {
    kLog.Warning("[RC] 配置尚未 Fetch，无法获取 {}", key);
    return std::nullopt;
  }
  ConfigValue value;
  kLog.Try("[RC] 获取配置异常: " + key + ", ", [&] { value = RemoteConfig().GetValue(key); });
  // Static marks a key with neither a fetched nor a default value. A default from the setup is
  // returned like a fetched text.
  if (value.source == ConfigValueSource::Static) return std::nullopt;
  return value.text;
}

TextProperties FirebaseRemoteConfigProvider::GetConfigs(
    const std::vector<std::string>& keys) const {
  TextProperties found;
  for (const std::string& key : keys) {
    if (const auto text = GetConfig(key)) found.emplace_back(key, *text);
  }
  return found;
}

bool FirebaseRemoteConfigProvider::HasConfig(const std::string& key) const {
  // GetConfigSource may also return "NotFetched" or "Error" in place of a source, hence the test
  // for an empty result. A key that has only a default counts as present.
  const auto source = ParseEnum<ConfigValueSource>(GetConfigSource(key));
  return source && source != ConfigValueSource::Static;
}

std::string FirebaseRemoteConfigProvider::GetConfigSource(const std::string& key) const {
  if (globalFetchState_ != GlobalFetchState::Fetched) return "NotFetched";
  try {
    return EnumName(RemoteConfig().GetValue(key).source);
  } catch (const std::exception&) {
    return "Error";
  }
}

void FirebaseRemoteConfigProvider::SetFetchTimeout(float seconds) {
  fetchTimeout_ = seconds;
  // Otherwise RunSetupStep would skip the settings as done and the SDK would keep the old limit in
  // the next chain.
  settingsConfigured_ = false;
}

void FirebaseRemoteConfigProvider::ClearAllCache() {
  globalFetchState_ = GlobalFetchState::NotFetched;
  globalFetchCallbacks_.clear();
  pendingKeyRequests_.clear();
  settingsConfigured_ = false;
  defaultsSet_ = false;
  kLog.Info("[RC] 已清除所有状态");
}

void FirebaseRemoteConfigProvider::CancelFetch(const std::string& key) {
  // For an unknown key operator[] adds an empty list, which the erase removes again. The entry is
  // gone before the answers run, so one that asks for the same key anew is not erased with the old
  // ones.
  const std::vector<Answer> answers = std::move(pendingKeyRequests_[key]);
  pendingKeyRequests_.erase(key);
  for (const Answer& answer : answers) {
    kLog.Try("[RC] 取消回调执行异常: ", [&] { CallCopy(answer, std::nullopt); });
  }
  kLog.Info("[RC] 已取消配置获取: {}", key);
}

void FirebaseRemoteConfigProvider::CancelAllFetches() {
  // A copy, because CancelFetch erases from the map while this loop runs. Only the waiting
  // requests end; the fetch itself goes on.
  const auto waiting = pendingKeyRequests_;
  for (const auto& [key, answers] : waiting) CancelFetch(key);
}

void FirebaseRemoteConfigProvider::CancelGlobalFetch() {
  // Needed because CompleteGlobalFetch(false) would turn a state of Fetched into Failed.
  if (!IsFetching()) return;
  kLog.Info("[RC] 取消全局 Fetch");
  CompleteGlobalFetch(false);
}

}  // namespace millrace::Veltro
