#pragma once

#include "engine/core/names.h"

namespace millrace {

// A worker's main state, and the sub-states of each.
BOOST_DEFINE_ENUM_CLASS(WorkerMainStatus, None, Creating, Idle, InWork)
enum class WorkerCreateStatus { None, Normal };
enum class WorkerIdleStatus { None, SearchDropWood };
enum class WorkerInWorkStatus { None, GetWood, SubmitWood };

}  // namespace millrace
