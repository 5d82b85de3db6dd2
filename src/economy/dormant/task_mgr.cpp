/*
 * Follows tasks whose progress is one saved number per task type. A TaskValueChange message makes
 * each task of that type read its number again and complete once it reaches the condition. The
 * message carries the type alone, so the number has to be saved before it is sent.
 */
#include "economy/dormant/task_mgr.h"

#include "foundation/messages/send.h"
#include "foundation/save/local_save.h"

namespace millrace {

void TaskInfo::Refresh() {
  const std::string completeKey = fmt::format("TaskComplete{}", refTask.TaskId);
  curValue_ = LocalSave::GetInt(refTask.TaskType);
  taskState_ = LocalSave::GetBool(completeKey) ? TaskState::Complete : TaskState::Doing;
  // Completion has its own saved flag, so a finished task stays finished if the number falls, and
  // isn't announced twice.
  if (taskState_ == TaskState::Complete || curValue_ < refTask.Condition) return;

  taskState_ = TaskState::Complete;
  LocalSave::SetBool(completeKey, true);
  Send::SendMsg(SendType::TaskComplete, refTask.TaskId);
}

void TaskMgr::Init() {
  // The refresh also completes tasks whose condition the saved number already meets at startup.
  for (const RefTask& row : RefTask::Rows()) taskInfoList_.emplace_back(row).Refresh();
  Send::RegisterMsg(SendType::TaskValueChange, this, &TaskMgr::OnTaskValueChange);
}

const TaskInfo* TaskMgr::GetTaskInfo(int taskId) const {
  for (const TaskInfo& task : taskInfoList_) {
    if (task.refTask.TaskId == taskId) return &task;
  }
  return nullptr;
}

bool TaskMgr::TaskHasComplete(int taskId) const {
  const TaskInfo* task = GetTaskInfo(taskId);
  if (!task) Log::Error("taskinfo is null:{}", taskId);
  return task && task->State() == TaskState::Complete;
}

void TaskMgr::TaskValueChange(TaskType type, int value) {
  LocalSave::SetInt(type, value);
  Send::SendMsg(SendType::TaskValueChange, type);
}

void TaskMgr::OnTaskValueChange(const Payload& payload) {
  const auto type = payload.Get<TaskType>(0);
  for (TaskInfo& task : taskInfoList_) {
    if (task.refTask.TaskType == type) task.Refresh();
  }
}

}  // namespace millrace
