/*
 * Measures the labels and controls of the top scene and gathers what overflows, is too small,
 * leaves the safe area or is untranslated. The caller sets language and screen first and may call
 * the checks again and again; Note merges the results by node and fault.
 */
#include "languages/screen_check.h"

#include <algorithm>
#include <regex>

#include "engine/core/host.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/system_language.h"

namespace millrace {
namespace {

// In units of the design. A label in the world is seen larger or smaller with the camera's zoom.
constexpr float kSmallestReadable = 22;
constexpr float kSmallestReadableInTheWorld = 20;
constexpr float kShrinkSlack = 0.05f;  // A label that shrinks to fit can land a hair below a size.
constexpr float kFingertip = 80;
constexpr float kSlack = 1;

// Compares along one axis, 0 for x and 1 for y. With the slack, -1 to 101 still lies within 0 to
// 100.
bool Within(Rect inner, Rect outer, int axis) {
  return inner.min[axis] >= outer.min[axis] - kSlack && inner.max[axis] <= outer.max[axis] + kSlack;
}

// A label in a row takes the width that it wants, and so may push out of the row.
bool LeavesItsRow(const Text& label) {
  const Handle<Node> row = label.GetNode().Parent();
  if (!row->Get<HorizontalLayout>() || label.GetRect().ignoreLayout) return false;
  return !Within(label.GetRect().PlacedRect(), row->Get<RectTransform>()->LocalRect(), 0);
}

}  // namespace

void ScreenCheck::FindMisfits(std::string_view language) {
  for (const Canvas* canvas : Scene::Top().GetAllInChildren<Canvas>()) {
    canvas->GetNode().Walk([&](const Node& node) {
      // Labels are checked even while hidden and on canvases in the world. Controls count only if
      // active on a screen canvas, where they can be measured in pixels.
      if (const auto label = node.Get<Text>()) Check(*label, language);
      if (canvas->mode != CanvasMode::Screen || !node.ActiveInHierarchy()) return;
      if (const auto control = node.Get<PointerTarget>()) Check(*control, language);
    });
  }
}

void ScreenCheck::Check(const Text& label, std::string_view language) {
  const Node& node = label.GetNode();
  const bool isShown = node.ActiveInHierarchy();
  // Rows arrange only what is shown.
  if (label.GetText().empty() || (!isShown && node.Parent()->Get<HorizontalLayout>())) return;
  // The size that the layout settled on, which is below format.size if the label had to shrink.
  const float size = label.Layout().size;
  const auto note = [&](std::string_view fault) {
    Note(node, fault, fmt::format("{} \"{}\"", language, label.GetText()));
  };
  // A label without a canvas is held to the limit for the world.
  const Handle<Canvas> canvas = Canvas::Of(node);
  const bool onScreen = canvas && canvas->mode == CanvasMode::Screen;
  const float smallest = onScreen ? kSmallestReadable : kSmallestReadableInTheWorld;
  // Only shrinking is blamed: a label designed at 18 and drawn at 18 passes, while one designed at
  // 30 fails on a screen canvas below 21.95. An overflow is noted first and hides the size fault.
  if (label.Overflows() || LeavesItsRow(label)) {
    note("overflows");
  } else if (size < label.format.size && size < smallest - kShrinkSlack) {
    note("is too small to read");
  }
}

void ScreenCheck::Check(const PointerTarget& control, std::string_view language) {
  const Node& node = control.GetNode();
  const Rect box = node.Get<RectTransform>()->ScreenRect();
  const Rect screen{Vec2(0), Host::Get().screenSize};
  // Counts as a backdrop if it spans the screen's whole width; its height is not asked.
  const bool isBackdrop = Within(screen, box, 0);
  // Inside a mask a control may be scrolled out above or below, so only its sides are held to the
  // safe area.
  const bool scrolls = node.GetInParents<RectMask>() != nullptr;
  const bool flies = node.Path().find("/FlyReward/") != std::string::npos;
  const Rect safe = Host::Get().safeArea;
  if (isBackdrop || flies) return;
  if (!Within(box, safe, 0) || (!scrolls && !Within(box, safe, 1))) {
    Note(node, fmt::format("leaves the safe area at {}x{}", screen.max.x, screen.max.y),
         std::string(language));
  }
  // What a finger can hit, with the reach around the rectangle, in units of the design.
  const Rect local = node.Get<RectTransform>()->LocalRect();
  const Handle<Canvas> canvas = Canvas::Of(node);
  // A width of zero would make the division below meaningless.
  if (!canvas || local.Size().x <= 0) return;
  const float pixelsPerUnit = box.Size().x / local.Size().x;
  // With a box of 200 pixels for 100 units, there are 2 pixels per unit. A reach of 10 adds 40
  // pixels over both sides, and 240 pixels at a scale factor of 2 are 120 units.
  const Vec2 hit = (box.Size() + 2 * control.reach * pixelsPerUnit) / canvas->ScaleFactor();
  if (std::min(hit.x, hit.y) < kFingertip - kSlack) {
    Note(node, fmt::format("is smaller than a finger at {}x{}", screen.max.x, screen.max.y),
         fmt::format("{:.0f}x{:.0f}", hit.x, hit.y));
  }
}

void ScreenCheck::FindLatinWords() {
  // Finds two Latin letters in a row at the start or after something other than a letter or digit:
  // "Shop" matches, "15m" and "1.2K" do not.
  static const std::regex kWord("(^|[^0-9A-Za-z])[A-Za-z]{2}");
  for (const Text* label : Scene::Top().GetAllInChildren<Text>()) {
    const std::string& text = label->GetText();
    if (!label->GetNode().ActiveInHierarchy() || !std::regex_search(text, kWord)) continue;
    // A label that is exactly a language's own name stays in Latin letters by right.
    if (std::ranges::count(kLanguages, text, &Language::name) > 0) continue;
    Note(label->GetNode(), "is not translated", text);
  }
}

// The same fault of a node in several languages becomes one entry with a line for each detail, and
// a detail already there is not repeated.
void ScreenCheck::Note(const Node& node, std::string_view fault, const std::string& detail) {
  std::string& details = faults_[fmt::format("{} {}", node.Path(), fault)];
  if (details.find(detail) == std::string::npos) details += "\n  " + detail;
}

}  // namespace millrace
