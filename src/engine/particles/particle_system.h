#pragma once

#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/mesh_source.h"
#include "engine/scene/component.h"

namespace millrace {

// Throws small copies of one model: chips, leaves, smoke, sparkles (see docs/models.md). It draws
// from a random stream of its own, and loses its particles when it ceases to run. Those that have
// particles are in Roster<ParticleSystem>.
class ParticleSystem : public Component {
 public:
  // What a renderer needs of one particle.
  struct Look {
    Vec3 position;  // In the world.
    Quat rotation;
    Vec3 scale;
    Color color;
  };

  // Each of these also reaches the systems on all nodes below, unless `withChildren` is false.
  // Play begins again from the start and keeps the particles in flight; a hidden system ignores it.
  void Play(bool withChildren = true);
  // Emits no more; the particles live on.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  void StopAndClear(bool withChildren = true);

  // While it emits or has particles.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  Look LookOf(int index) const;
  const std::shared_ptr<const Mesh>& GetMesh() const { return source_.Get(); }

  void Describe(Fields& field) override;

  // A Vec2 is a range, from which each particle draws its own value.
  bool playOnEnable = false;
  bool loop = false;
  float delay = 0;
  float duration = 1;
  int burst = 0;             // At the start of each round.
  std::vector<Vec2> bursts;  // More of them: seconds into the round, count.
  float rate = 0;            // A second.
  int maxParticles = 200;

  Vec3 area = kZero;  // Size of the box in which they start.
  float radius = 0;   // They start on a level circle this far out...
  float outward = 0;  // ...and get this much speed away from its centre.
  Vec3 direction = kUp;
  float spread = 30;  // Degrees round the direction; 180 is every way.
  Vec2 speed{2};
  Vec2 life{1};
  Vec2 size{0.2f};
  Vec2 spin{0};  // Degrees a second; with any spin they also start at a random angle.
  float gravity = 0;
  float drag = 0;
  std::optional<float> ground;  // The height at which they come to rest.
  bool local = false;           // They move with the node.

  std::vector<Color> colors;  // Each takes one.
  // Evenly spaced from birth to death; they multiply colour and size.
  std::vector<Color> colorOverLife;
  std::vector<float> sizeOverLife;
  bool billboard = false;
  bool unlit = false;

 private:
  struct Particle {
    Vec3 position = kZero;
    Vec3 velocity = kZero;
    Vec3 axis = kUp;
    float angle = 0;
    float spin = 0;
    float size = 0;
    float scale = 1;  // Of the node when it was emitted; it also scales gravity.
    float age = 0;
    float life = 0;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  template <class F>
  void ForEachSystem(bool withChildren, F act);
  void Advance(Particle& particle, float seconds) const;
  void RunEmitter(float seconds);
  void Emit(int count);
  Particle NewParticle();

  MeshSource source_;
  std::vector<Particle> particles_;
  Random random_;
  bool emitting_ = false;
  float time_ = 0;  // Into the round; negative during the delay.
  float owed_ = 0;  // The part of a particle that `rate` has not yet emitted.
};

}  // namespace millrace
