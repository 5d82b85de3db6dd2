#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/scene/node.h"

namespace millrace {

// An Animation tied to the nodes of one tree: it works out their poses and writes them.
// A copy can be bound to a clone of the tree; it keeps the authored poses, which a clone made in
// mid-motion no longer shows.
class AnimationRig {
 public:
  void SetAnimation(std::shared_ptr<const Animation> animation) { animation_ = animation; }
  // Null when there is none.
  const Animation* GetAnimation() const { return animation_.get(); }

  // Finds the tracks' nodes below `root`. A path that names none is logged.
  void Bind(Node& root);
  bool IsBound() const { return !clips_.empty(); }
  float LengthOf(int state) const { return clips_[state].length; }
  float LongestLength() const;

  // Works out the pose of `state` at `time`, mixed with the held pose unless `weight` is 1.
  void Sample(int state, float time, float weight);
  // Keeps the sampled pose, to fade out of.
  void Hold();
  // Writes the sampled pose to the nodes.
  void Apply() const;

 private:
  static constexpr std::size_t kChannels = static_cast<std::size_t>(Channel::Count);
  using Values = std::array<float, kChannels>;

  struct RestPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    Values values;
  };
  struct Bone {
    Handle<Node> node;
    std::bitset<kChannels> animated;
    Values values{};
    Values held{};
  };
  struct BoundTrack {
    const AnimationTrack* track;
    std::size_t bone;
    float delay;
  };
  struct Clip {
    std::vector<BoundTrack> tracks;
    float length = 0;
  };

  Clip BindClip(const AnimationState& state, Node& root);
  std::size_t BoneFor(Node& node);

  std::shared_ptr<const Animation> animation_;
  std::vector<Clip> clips_;  // By state.
  std::vector<Bone> bones_;
  std::vector<RestPose> rest_;  // By bone.
};

void Read(const Yaml& yaml, AnimationRig& rig);

}  // namespace millrace
