/*
 * Answers a script's questions about the game with text. Read splits a name at its first colon
 * into a kind and an argument, or takes it as a plain name, and passes it to the helper for it.
 * Remember keeps a name together with its value, so that Literal can give the value back and
 * Change can read the name again and subtract. Compare decides whether two texts are compared as
 * numbers.
 */
#include "play/driver/values.h"

#include <fmt/format.h>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shown_boxes.h"
#include "play/driver/failure.h"
#include "play/driver/game_state.h"
#include "play/driver/scene_path.h"

namespace millrace::play {
namespace {

std::string ToText(const PrefValue& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::string Pref(std::string_view key) {
  const auto found = Prefs::All().find(key);
  // A key that is missing and one that holds an empty string read the same.
  return found == Prefs::All().end() ? "" : ToText(found->second);
}

// Empty while there is no such label, so that `until` can wait for one.
std::string LabelText(std::string_view path) {
  const std::vector<Node*> matches = FindAll(path);
  const Handle<Text> label = matches.empty() ? nullptr : matches.front()->GetInChildren<Text>();
  return label ? label->GetText() : "";
}

int CountLabelsShowing(std::string_view text) {
  int count = 0;
  ForEachActive(Scene::Top(), [&](const Node& node) {
    const Handle<Text> label = node.Get<Text>();
    count += label && label->GetText() == text;
  });
  return count;
}

// Empty while there is no such object, so that `until` can wait for one.
std::string ShareOnScreen(std::string_view path) {
  const std::vector<Node*> matches = FindAll(path);
  if (matches.empty()) return "";
  const Handle<RectTransform> rect = matches.front()->Get<RectTransform>();
  if (!rect) Fail("expected a control or a card at '{}'", path);
  const Rect box = rect->ScreenRect();
  const Rect seen = UnmaskedArea(*matches.front()).value_or(Rect{});
  // The visible part is the overlap of the box, the unmasked area and the screen. A box from (-50,
  // 0) to (50, 100) that nothing else clips shows 50 x 100 of its 100 x 100, which gives "0.50".
  const Vec2 low = glm::max(box.min, glm::max(seen.min, Vec2{0}));
  const Vec2 high = glm::min(box.max, glm::min(seen.max, Host::Get().screenSize));
  // Without an overlap the difference is negative; two negative sides would multiply to a positive
  // area.
  const Vec2 inside = glm::max(high - low, Vec2{0});
  const float area = box.Size().x * box.Size().y;
  return fmt::format("{:.2f}", area > 0 ? inside.x * inside.y / area : 0.f);
}

std::string MainCamera(std::string_view what) {
  const Handle<Camera> camera = Camera::Main();
  // Comes before the test of the name, so a wrong one fails only once there is a camera.
  if (!camera) return "";
  const Vec3 position = camera->GetNode().Position();
  if (what == "x") return fmt::format("{:.2f}", position.x);
  if (what == "z") return fmt::format("{:.2f}", position.z);
  if (what == "size") return fmt::format("{:.2f}", camera->orthographicSize);
  Fail("expected camera:x, camera:z or camera:size, found camera:{}", what);
}

// FNV-1a.
std::string Hash() {
  std::uint64_t hash = 0xcbf29ce484222325;
  const auto mix = [&](std::string_view bytes) {
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  };
  // The separators keep key and value apart: without '=', "ab" with "c" would hash like "a" with
  // "bc".
  for (const auto& [key, value] : Prefs::All()) mix(key + '=' + ToText(value) + '\n');
  ForEachActive(Scene::Top(), [&](const Node& node) {
    mix(node.Name());
    // Takes the raw bytes of the matrix, so the smallest difference in a position, rotation or
    // scale changes the hash.
    mix({reinterpret_cast<const char*>(&node.WorldMatrix()), sizeof(Mat4)});
  });
  // The letter keeps it from ever being compared as a number.
  return fmt::format("h{:016x}", hash);
}

int CountNodes() {
  int count = -1;
  Scene::Top().Walk([&](const Node&) { ++count; });
  return count;
}

}  // namespace

std::string Values::Read(std::string_view name) const {
  // Only the first colon splits, so the argument may contain more. An unknown kind falls through
  // to the plain names and fails at the end.
  if (const std::size_t colon = name.find(':'); colon != name.npos) {
    const std::string_view kind = name.substr(0, colon);
    const std::string_view argument = name.substr(colon + 1);
    if (kind == "pref") return Pref(argument);
    if (kind == "text") return LabelText(argument);
    if (kind == "count") return std::to_string(FindAll(argument).size());
    if (kind == "camera") return MainCamera(argument);
    if (kind == "seen") return ShareOnScreen(argument);
    if (kind == "labels") return std::to_string(CountLabelsShowing(argument));
    if (kind == "open") return IsWindowOpen(argument) ? "1" : "0";
    if (kind == "change") return Change(argument);
  }
  if (name == "coin") return fmt::format("{}", UncollectedCoin());
  if (name == "errors") return std::to_string(Log::ErrorCount());
  if (name == "hash") return Hash();
  if (name == "nodes") return std::to_string(CountNodes());
  if (name == "draws") return std::to_string(draws);
  if (name == "triangles") return std::to_string(triangles);
  Fail("expected a value, found '{}'", name);
}

void Values::Remember(const std::string& label, const std::string& name) {
  // Replaces an earlier memory with the same label. The name is kept because Change has to read it
  // again.
  memories_[label] = {name, Read(name)};
}

std::string Values::Literal(std::string_view word) const {
  // A word without '$' is not looked up: in `expect coin == coin` the right side is just the text
  // "coin".
  return word.starts_with('$') ? Recall(word.substr(1)).value : std::string(word);
}

const Values::Memory& Values::Recall(std::string_view label) const {
  const auto found = memories_.find(label);
  if (found == memories_.end()) Fail("nothing has been remembered as '{}'", label);
  return found->second;
}

std::string Values::Change(std::string_view label) const {
  const Memory& memory = Recall(label);
  // Otherwise remembering "change:a" as "a" would have Change and Read call each other without
  // end.
  if (memory.name.starts_with("change:")) Fail("a change has no change of its own");
  // Text that is no number counts as 0, so a preference that was missing and now holds 12 has
  // changed by 12.
  const auto number = [](const std::string& text) { return ParseDouble(text).value_or(0); };
  return fmt::format("{}", number(Read(memory.name)) - number(memory.value));
}

bool Values::Compare(const std::string& left, std::string_view op, const std::string& right) {
  const std::optional<double> a = ParseDouble(left);
  const std::optional<double> b = ParseDouble(right);
  // "9" is less than "10" as a number, but "v9" is greater than "v10", as those are compared
  // letter by letter. One side that is no number is enough to make it a comparison of text.
  const std::partial_ordering order = a && b ? *a <=> *b : left <=> right;
  if (op == "==") return order == 0;
  if (op == "!=") return order != 0;
  if (op == "<") return order < 0;
  if (op == "<=") return order <= 0;
  if (op == ">") return order > 0;
  if (op == ">=") return order >= 0;
  Fail("expected one of == != < <= > >=, found '{}'", op);
}

}  // namespace millrace::play
