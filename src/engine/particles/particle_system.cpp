/*
 * Emits particles, moves them and works out how each one looks. Play seeds a system and sets its
 * clock, and LateUpdate then ages the living particles, removes the dead and lets RunEmitter add
 * new ones from bursts and rate. Stop only ends the emission, so the living ones run out their
 * time. A system is in the roster while it has particles: LateUpdate enters it and takes it out,
 * and Clear takes it out at once. Local particles stay in the node's space until LookOf; others go
 * to world space at birth.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/frame_time.h"
#include "engine/core/roster.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

constexpr std::string_view kDefaultModel = "models/fx/chip";
constexpr float kShortestRound = 0.01f;
constexpr int kMostParticles = 10'000;

// Gives each system a stream of its own, the same in every run.
struct ParticleSeeds {
  Random random;
};

// `keys` are evenly spaced over 0..1.
template <class T>
T Sample(const std::vector<T>& keys, float at, T whenEmpty) {
  if (keys.empty()) return whenEmpty;
  // Three keys at 0.75 give place 1.5, halfway between keys 1 and 2. At 1 the second index is held
  // at the last key.
  const float place = Clamp01(at) * static_cast<float>(keys.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], glm::fract(place));
}

}  // namespace

const RegisterComponent<ParticleSystem> kParticleSystem;

void ParticleSystem::Describe(Fields& field) {
  source_.Describe(field);
  field("playOnEnable", playOnEnable);
  field("loop", loop);
  field("delay", delay);
  field("duration", duration);
  field("burst", burst);
  field("bursts", bursts);
  field("rate", rate);
  field("maxParticles", maxParticles);
  field("area", area);
  field("radius", radius);
  field("outward", outward);
  field("direction", direction);
  field("spread", spread);
  field("speed", speed);
  field("life", life);
  field("size", size);
  field("spin", spin);
  field("gravity", gravity);
  field("drag", drag);
  field("ground", ground);
  field("local", local);
  field("colors", colors);
  field("colorOverLife", colorOverLife);
  field("sizeOverLife", sizeOverLife);
  field("billboard", billboard);
  field("unlit", unlit);
  // RunEmitter takes one duration off the frame's time in each pass, so with 0 a looping system
  // would never leave it.
  field.Check(duration >= kShortestRound, "'duration' is too short");
  // LookOf divides by the life drawn from this range.
  field.Check(life.x > 0 && life.y > 0, "'life' must be above 0");
  field.Check(maxParticles >= 0 && maxParticles <= kMostParticles,
              "'maxParticles' is out of range");
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F act) {
  if (!withChildren) return act(*this);
  GetNode().Walk([&](Node& node) {
    if (const auto system = node.Get<ParticleSystem>()) act(*system);
  });
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    if (!system.IsRunning()) return;
    if (!system.GetMesh()) system.source_.Set(LoadMesh(kDefaultModel));
    system.random_ = Random(Global<ParticleSeeds>().random.NextBits());
    system.emitting_ = true;
    // The delay is time before 0: a delay of 0.5 starts at -0.5, and nothing is emitted until the
    // clock passes 0.
    system.time_ = -system.delay;
    system.owed_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    system.particles_.clear();
    // LateUpdate leaves only when it sees the last particle go, which it cannot after this.
    Roster<ParticleSystem>::Leave(&system);
  });
}

void ParticleSystem::StopAndClear(bool withChildren) {
  Stop(withChildren);
  Clear(withChildren);
}

void ParticleSystem::OnEnable() {
  // Not the children, whose systems have a playOnEnable of their own.
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() { StopAndClear(false); }

// Late, so that particles start where their node is drawn in this frame.
void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  const float seconds = FrameTime::Delta();
  const bool hadParticles = !particles_.empty();
  // Before the emitter, so that new particles show at their starting place for one frame.
  for (Particle& particle : particles_) Advance(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) RunEmitter(seconds);

  // Checked after emitting: a system whose last particle dies as a new one is born stays listed.
  if (hadParticles && particles_.empty()) Roster<ParticleSystem>::Leave(this);
  if (!hadParticles && !particles_.empty()) Roster<ParticleSystem>::Join(this);
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
  particle.age += seconds;
  // One that has landed rests, without moving or turning, and only ages. For a local system the
  // ground is a height in the node's space.
  if (ground && particle.position.y <= *ground && particle.velocity.y < 0) return;
  particle.velocity.y -= gravity * particle.scale * seconds;
  // Dividing only slows it, however long the frame: a drag of 10 over 0.5 s leaves a sixth, where
  // multiplying by 1 - 5 would throw it back.
  particle.velocity /= 1 + drag * seconds;
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  if (ground) particle.position.y = std::max(particle.position.y, *ground);
}

void ParticleSystem::RunEmitter(float seconds) {
  // One pass for each round that the frame touches. With a duration of 1, a clock at 0.9 and a
  // frame of 0.3, the first pass covers 0.9 to 1.2 and the second 0 to 0.2, if it loops.
  for (float end = time_ + seconds; emitting_; end -= duration) {
    // The start counts and the end does not, so a moment between two frames fires once.
    const auto passes = [&](float moment) { return time_ <= moment && moment < end; };
    if (passes(0)) Emit(burst);
    for (const Vec2 later : bursts) {
      // The window may reach past the round, and a burst set later than the duration must not fire
      // there.
      if (passes(later.x) && later.x <= duration) Emit(TruncToInt(later.y));
    }
    // Counts only the time between 0 and the duration. At a rate of 10 and frames of 0.016 s, 0.16
    // is added each time; the seventh makes 1.12, which emits one and keeps 0.12.
    owed_ += rate * std::max(std::min(end, duration) - std::max(time_, 0.f), 0.f);
    Emit(TruncToInt(owed_));
    owed_ = glm::fract(owed_);

    time_ = end;
    if (end <= duration) return;
    time_ = 0;
    emitting_ = loop;
  }
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the limit are dropped, not made up for later.
  for (; count > 0 && ParticleCount() < maxParticles; --count) particles_.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
  const auto swing = [this] { return random_.Range(-0.5f, 0.5f); };
  const auto anyAngle = [this] { return random_.Range(0.f, 360.f); };

  const Vec3 away = Euler(0, anyAngle(), 0) * kForward;
  // Even over the cap of a sphere, where an even angle would crowd its middle.
  const float tilt = std::acos(random_.Range(std::cos(spread * kDegToRad), 1.f)) * kRadToDeg;
  // Tilts away from up by at most the spread, turns that round the up axis, and then swings up
  // onto the direction.
  const Vec3 heading = FromToRotation(kUp, direction) * Euler(tilt, anyAngle(), 0) * kUp;

  Particle particle;
  // Anywhere in a box centred on the node, then pushed out level by the radius; `outward` speeds
  // it along that same way.
  particle.position = area * Vec3{swing(), swing(), swing()} + away * radius;
  particle.velocity = heading * draw(speed) + away * outward;
  particle.size = draw(size);
  particle.life = draw(life);
  if (spin != Vec2(0)) {
    // A billboard turns only about its forward axis, which keeps it flat to the view.
    particle.axis = billboard ? kForward : random_.OnUnitSphere();
    particle.angle = anyAngle();
    // Spins either way with equal chance.
    particle.spin = draw(spin) * (swing() < 0 ? -1.f : 1.f);
  }
  if (!colors.empty()) particle.color = colors[random_.Range(0, static_cast<int>(colors.size()))];
  if (local) return particle;

  const Node& node = GetNode();
  particle.position = node.TransformPoint(particle.position);
  // The 3x3 part turns and scales the velocity but leaves out the node's position.
  particle.velocity = glm::mat3(node.WorldMatrix()) * particle.velocity;
  // Kept from birth, so later scaling of the node does not change this particle.
  particle.scale = std::abs(node.WorldScale().y);
  return particle;
}

ParticleSystem::Look ParticleSystem::LookOf(int index) const {
  const Particle& particle = particles_[index];
  // Below 1, because LateUpdate removes a particle as soon as its age reaches its life.
  const float progress = particle.age / particle.life;
  Look look{particle.position, AngleAxis(particle.angle, particle.axis),
            Vec3(particle.size * particle.scale * Sample(sizeOverLife, progress, 1.f)),
            particle.color * Sample(colorOverLife, progress, Color{})};
  if (!local) return look;

  // Uses the node as it is now, so local particles follow its moves, turns and scale.
  const Node& node = GetNode();
  look.position = node.TransformPoint(look.position);
  if (!billboard) look.rotation = node.Rotation() * look.rotation;
  look.scale *= std::abs(node.WorldScale().y);
  return look;
}

}  // namespace millrace
