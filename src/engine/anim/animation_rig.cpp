/*
 * Ties an Animation to the nodes under a root and poses them. Bind resolves the paths into bones,
 * one for each node, with a rest pose under the same index. After that Sample computes the values
 * of one state at one time, and Apply writes them to the nodes. For a fade, Hold keeps the values
 * reached so far, and later Samples with a weight below 1 blend away from them.
 */
#include "engine/anim/animation_rig.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace millrace {
namespace {

constexpr std::size_t Index(Channel channel) { return static_cast<std::size_t>(channel); }

bool IsAngle(std::size_t channel) {
  return channel >= Index(Channel::RotX) && channel <= Index(Channel::RotZ);
}

// A '*' in the pattern stands for any run of characters.
bool Fits(std::string_view name, std::string_view pattern) {
  const std::size_t star = pattern.find('*');
  if (star == pattern.npos) return name == pattern;
  if (!name.starts_with(pattern.substr(0, star))) return false;
  // Tries each possible length for the star, from nothing to the whole remainder. 'a*c' fits 'abc'
  // once the star has taken 'b'. The end of the name is included because a star at the end leaves
  // an empty pattern, which fits only an empty rest.
  for (std::size_t rest = star; rest <= name.size(); ++rest) {
    if (Fits(name.substr(rest), pattern.substr(star + 1))) return true;
  }
  return false;
}

// In child order.
std::vector<Node*> FindMatches(Node& root, std::string_view path) {
  std::vector<Node*> matches{&root};
  for (const std::string_view step : Split(path, '/')) {
    if (step == ".") continue;
    // The list is emptied as it is taken, so each step replaces the parents by their matching
    // children. A '.' keeps the nodes as they are, which lets a path name the root itself.
    for (const Node* parent : std::exchange(matches, {})) {
      for (const auto& child : parent->OwnedChildren()) {
        if (Fits(child->Name(), step)) matches.push_back(child.get());
      }
    }
  }
  return matches;
}

}  // namespace

void AnimationRig::Bind(Node& root) {
  // When bound again the nodes may already be posed by a clip, and their present pose would be
  // mistaken for the rest. So the earlier rest poses are put back at the end, provided that the
  // number of bones is the same.
  const std::vector<RestPose> inherited = std::exchange(rest_, {});
  bones_.clear();
  clips_.clear();
  if (!animation_) return;
  for (const AnimationState& state : animation_->states) clips_.push_back(BindClip(state, root));
  if (inherited.size() == rest_.size()) rest_ = inherited;
}

AnimationRig::Clip AnimationRig::BindClip(const AnimationState& state, Node& root) {
  Clip clip{.length = state.events.empty() ? 0 : state.events.back().time};
  for (const AnimationTrack& track : state.tracks) {
    const std::vector<Node*> matches = FindMatches(root, track.path);
    // Logged only: the clip goes on with its other tracks.
    if (matches.empty()) Log::Error("{}: '{}' has no '{}'", track.where, root.Path(), track.path);
    const int count = static_cast<int>(matches.size());
    for (int i = 0; i < count; ++i) {
      const BoundTrack bound{&track, BoneFor(*matches[i]), track.DelayOf(i, count)};
      for (const AnimationCurve& curve : track.curves) {
        bones_[bound.bone].animated.set(Index(curve.channel));
        // In a loop a delay shifts the track within the cycle and does not lengthen it. With the
        // last key at 2 and a delay of 0.5 the clip lasts 2 when looped and 2.5 otherwise.
        const float end = curve.keys.back().time + (state.loop ? 0 : bound.delay);
        clip.length = std::max(clip.length, end);
      }
      clip.tracks.push_back(bound);
    }
  }
  // A written length wins even when it is shorter than the keys.
  clip.length = state.length.value_or(clip.length);
  return clip;
}

std::size_t AnimationRig::BoneFor(Node& node) {
  const auto found = std::ranges::find(bones_, &node, [](auto& bone) { return bone.node.Get(); });
  // All clips share a node's bone, so values held from one state can be blended with those of
  // another.
  if (found != bones_.end()) return found - bones_.begin();

  // Position and rotation are offsets and rest at 0, scale is a factor and rests at 1. Active and
  // alpha are absolute, so they rest at what the node has now.
  Values values{};
  std::fill_n(&values[Index(Channel::ScaleX)], 3, 1.f);
  values[Index(Channel::Active)] = node.ActiveSelf() ? 1 : 0;
  const Handle<CanvasGroup> group = node.Get<CanvasGroup>();
  values[Index(Channel::Alpha)] = group ? group->alpha : 1;
  rest_.push_back({node.LocalPosition(), node.LocalRotation(), node.LocalScale(), values});
  bones_.push_back({&node});
  return bones_.size() - 1;
}

float AnimationRig::LongestLength() const {
  return IsBound() ? std::ranges::max(clips_, {}, &Clip::length).length : 0;
}

void AnimationRig::Sample(int state, float time, float weight) {
  // Starting from rest brings back the channels that an earlier state moved and this one does not
  // touch.
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].values = rest_[i].values;

  const Clip& clip = clips_[state];
  const bool wraps = animation_->states[state].loop && clip.length > 0;
  for (const auto& [track, bone, delay] : clip.tracks) {
    // A track without delay keeps the time as it is, so that a loop's very end still reads the
    // last key and does not wrap to 0. Without wrapping, the time before the delay is negative and
    // At holds the first value.
    const float ownTime = wraps && delay > 0 ? Repeat(time - delay, clip.length) : time - delay;
    for (const AnimationCurve& curve : track->curves) {
      bones_[bone].values[Index(curve.channel)] = curve.At(ownTime);
    }
  }
  if (weight >= 1) return;

  for (Bone& bone : bones_) {
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
      // Active switches at once, as half a value would mean nothing.
      if (channel == Index(Channel::Active)) continue;
      float& value = bone.values[channel];
      // A blade that has spun round many times is not wound back.
      const float held = bone.held[channel];
      // From a held 2 towards a new 10, a weight of 0.25 gives 10 + (2 - 10) * 0.75 = 4. Angles go
      // the short way round.
      value += (IsAngle(channel) ? DeltaAngle(value, held) : held - value) * (1 - weight);
    }
  }
}

void AnimationRig::Hold() {
  // Keeps a blend in progress too, so a fade that is interrupted goes on from where it is. Must
  // come before the Sample of the new state, which overwrites the values.
  for (Bone& bone : bones_) bone.held = bone.values;
}

void AnimationRig::Apply() const {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Node* node = bones_[i].node;
    // The node may have been destroyed since Bind.
    if (!node) continue;
    const auto& animated = bones_[i].animated;
    const Values& values = bones_[i].values;
    const auto vectorAt = [&](Channel first) -> std::optional<Vec3> {
      const std::size_t x = Index(first);
      // A vector is written whole as soon as any clip animates one of its axes; one that no clip
      // touches is left to other code.
      if (!animated[x] && !animated[x + 1] && !animated[x + 2]) return std::nullopt;
      return Vec3(values[x], values[x + 1], values[x + 2]);
    };
    const RestPose& rest = rest_[i];
    if (const auto shift = vectorAt(Channel::X)) node->SetLocalPosition(rest.position + *shift);
    if (const auto turn = vectorAt(Channel::RotX)) {
      node->SetLocalRotation(rest.rotation * Euler(*turn));
    }
    if (const auto scale = vectorAt(Channel::ScaleX)) node->SetLocalScale(rest.scale * *scale);
    if (animated[Index(Channel::Alpha)]) {
      // The group is added at the first write if the node has none.
      node->GetOrAdd<CanvasGroup>()->alpha = Clamp01(values[Index(Channel::Alpha)]);
    }
    if (animated[Index(Channel::Active)]) node->SetActive(values[Index(Channel::Active)] > 0);
  }
}

void Read(const Yaml& yaml, AnimationRig& rig) { rig.SetAnimation(ReadAnimation(yaml)); }

}  // namespace millrace
