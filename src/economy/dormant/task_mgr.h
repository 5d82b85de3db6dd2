#pragma once

#include <vector>

#include "foundation/messages/payload.h"
#include "foundation/singletons/listening_singleton.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

enum class TaskState { Doing, Complete };

// A goal that is met once the value saved under its type's name reaches its Condition.
class TaskInfo {
 public:
  explicit TaskInfo(const RefTask& row) : refTask(row) {}

  TaskState State() const { return taskState_; }
  int CurValue() const { return curValue_; }
  // Reads the value again, and completes the task if it is reached.
  void Refresh();

  const RefTask& refTask;

 private:
  TaskState taskState_ = TaskState::Doing;
  int curValue_ = 0;
};

// The tasks that unlock shop items. The game ships no table for them.
class TaskMgr : public ListeningSingleton<TaskMgr> {
 public:
  void Init();

  // Null when there is no such task.
  const TaskInfo* GetTaskInfo(int taskId) const;
  // False, and logged, when there is no such task.
  bool TaskHasComplete(int taskId) const;
  void TaskValueChange(TaskType type, int value);

 private:
  void OnTaskValueChange(const Payload& payload);

  std::vector<TaskInfo> taskInfoList_;
};

}  // namespace millrace
