#pragma once

// What an Animator plays, as read from content (see docs/motion.md). It names nodes only by path,
// so one Animation serves any number of animators.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace millrace {

class Yaml;

// One animated number of a node. The pose channels are relative to the node's authored pose.
// clang-format off
enum class Channel { X, Y, Z, RotX, RotY, RotZ, ScaleX, ScaleY, ScaleZ, Active, Alpha, Count };
// clang-format on

struct AnimationCurve {
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // Of the way to this key.
  };

  // Holds the first and the last value outside the keys.
  float At(float time) const;

  Channel channel = Channel::X;
  std::vector<Key> keys;  // In order of time; never empty.
};

// The curves of all nodes that one path matches.
struct AnimationTrack {
  // When the curves begin for one of `count` matches.
  float DelayOf(int match, int count) const;

  std::string path;
  std::string where;  // "file:line"
  float delay = 0;
  float stagger = 0;
  float spread = 0;
  std::vector<AnimationCurve> curves;
};

// A clip, and the rule for when it plays.
struct AnimationState {
  struct Condition {
    int parameter = 0;
    bool above = true;  // Otherwise: at or below.
    float threshold = 0;
  };
  struct Cue {
    float time = 0;
    std::string name;
  };

  std::string name;
  std::vector<AnimationTrack> tracks;
  std::vector<Cue> events;  // In order of time.
  std::optional<float> length;
  bool loop = false;
  float speed = 1;
  float fade = 0;

  std::vector<Condition> when;
  std::optional<int> trigger;  // A parameter.
  std::optional<int> then;     // A state.
  bool finish = false;
};

struct Animation {
  std::optional<int> FindParameter(std::string_view name) const;
  std::optional<int> FindState(std::string_view name) const;

  std::vector<AnimationState> states;
  std::vector<std::string> parameters;
  int home = 0;  // The state that plays first.
};

// From a map of states, the path of a file that holds one, or {use: path, with: parameters}.
// Throws ContentError.
std::shared_ptr<const Animation> ReadAnimation(const Yaml& yaml);
// "<path>.yaml", read once for the run. A missing or malformed file is logged and gives null.
std::shared_ptr<const Animation> LoadAnimation(std::string_view path);

}  // namespace millrace
