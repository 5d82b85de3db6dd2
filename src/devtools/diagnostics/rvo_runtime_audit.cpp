/*
 * Gathers the LocalAvoidance components under Scene::Top() and writes one text report on them to
 * the log. Start hooks Audit to the click of a PointerTarget on the same node, if there is one,
 * and may also run it once itself. Audit collects and filters afresh at every call, so nothing is
 * carried from one report to the next, and ControllerLine formats one line for each component that
 * is left.
 */
#include "devtools/diagnostics/rvo_runtime_audit.h"

#include "engine/core/log.h"
#include "engine/nav/local_avoidance.h"
#include "engine/nav/path_agent.h"
#include "engine/nav/path_requester.h"
#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/pointer_target.h"

namespace millrace {
namespace {

// Walkers avoid each other by themselves: a scene has no object that simulates the crowd.
constexpr int kSimulatorCount = 0;

// The neighbour count is asked for only while the controller is running; otherwise the line shows
// -1, which cannot be mistaken for a running controller with 0 neighbours.
std::string ControllerLine(std::size_t index, const LocalAvoidance& controller) {
  const Node& node = controller.GetNode();
  const bool hasAgent = controller.IsRunning();
  return fmt::format(
      "[Controller {}] enabled={}, activeSelf={}, activeInHierarchy={}, hasAgent={}, "
      "hasPathAgent={}, hasPathRequester={}, priority={}, neighbours={}, maxNeighbours={}, "
      "layer={}, path={}",
      index, controller.Enabled(), node.ActiveSelf(), node.ActiveInHierarchy(), hasAgent,
      node.Get<PathAgent>() != nullptr, node.Get<PathRequester>() != nullptr, controller.priority,
      hasAgent ? controller.NeighbourCount() : -1, controller.maxNeighbours,
      EnumName(node.GetLayer()), RVORuntimeAudit::GetHierarchyPath(&node));
}

}  // namespace

const RegisterComponent<RVORuntimeAudit> kRVORuntimeAudit;

void RVORuntimeAudit::Describe(Fields& field) {
  field("logOnStart", logOnStart_);
  field("includeInactive", includeInactive_);
  field("logOnlyEnabledController", logOnlyEnabledController_);
}

void RVORuntimeAudit::Start() {
  if (const auto button = GetNode().Get<PointerTarget>()) {
    button->onClick.Add(this, &RVORuntimeAudit::Audit);
  }
  if (logOnStart_) Audit();
}

void RVORuntimeAudit::Audit() {
  auto controllers = Scene::Top().GetAllInChildren<LocalAvoidance>();
  if (!includeInactive_) {
    std::erase_if(controllers, [](auto found) { return !found->GetNode().ActiveInHierarchy(); });
  }

  std::string report = fmt::format("[RVORuntimeAudit] Start\nSimulatorCount={}, ControllerCount={}",
                                   kSimulatorCount, controllers.size());
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    if (logOnlyEnabledController_ && !controllers[i]->Enabled()) continue;
    report += '\n' + ControllerLine(i, *controllers[i]);
  }
  Log::Write(LogLevel::Info, report);
}

std::string RVORuntimeAudit::GetHierarchyPath(const Node* node) {
  return node ? node->Path() : "<null>";
}

}  // namespace millrace
