/*
 * Simulates particles in the node's own space and draws them as sprites or small panels. Play
 * throws a burst and starts the steady flow; Update emits what is due, then moves, ages and
 * removes particles on unscaled time. Paint works out scale, turn and fade from a particle's age,
 * so nothing else needs to be stored for them.
 */
#include "engine/ui/graphics/ui_particles.h"

#include "engine/core/frame_time.h"
#include "engine/resources/fields.h"
#include "engine/ui/painter.h"

namespace millrace {
namespace {

constexpr std::size_t kMaxParticles = 300;
constexpr float kMaxRate = 10'000;
// Shares of a particle's life.
constexpr float kGrowUntil = 0.12f;
constexpr float kFadeFrom = 0.7f;

}  // namespace

const RegisterComponent<UiParticles> kUiParticles;

void UiParticles::Play() {
  if (!IsRunning()) return;
  playing_ = true;
  for (int i = 0; i < burst; ++i) Emit();
}

void UiParticles::OnEnable() {
  if (playOnEnable) Play();
}

void UiParticles::OnDisable() {
  playing_ = false;
  particles_.clear();
}

void UiParticles::Update() {
  const float seconds = FrameTime::UnscaledDelta();
  if (playing_) {
    // The fraction is carried over: a rate of 40 over 0.0625 s adds 2.5, so two are emitted and
    // 0.5 waits.
    for (due_ += rate * seconds; due_ >= 1; --due_) Emit();
  }
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Keeps age below life, and so progress below 1, for Paint.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void UiParticles::Emit() {
  // At the limit new particles are dropped and those in the air stay.
  if (particles_.size() >= kMaxParticles) return;
  const auto within = [this](Vec2 range) { return random_.Range(range.x, range.y); };
  const Rect area = GetRect().LocalRect();
  // Measured from straight up, so sine goes to x and cosine to y: 90 degrees points right.
  const float heading = within(angle) * kDegToRad;
  particles_.push_back({
      .position = {within({area.min.x, area.max.x}), within({area.min.y, area.max.y})},
      .velocity = Vec2(std::sin(heading), std::cos(heading)) * within(speed),
      .color = colors.empty() ? color : colors[random_.Range(0, static_cast<int>(colors.size()))],
      .size = within(size),
      .spin = within({-spin, spin}),
      .life = within(life),
  });
}

void UiParticles::Paint(Painter& painter) const {
  // Each particle starts from this saved matrix; otherwise their transforms would pile up.
  const Mat4 toClip = painter.state.toClip;
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    // Grows from nothing: half size at a progress of 0.06.
    const Vec3 scale(InverseLerp(0, kGrowUntil, progress));
    painter.state.toClip =
        toClip * Compose({particle.position, 0}, Euler(0, 0, particle.spin * particle.age), scale);
    // The ends are reversed so that alpha falls with age: at a progress of 0.85 half is left.
    const Color faded =
        particle.color.WithAlpha(particle.color.a * InverseLerp(1, kFadeFrom, progress));
    const Vec2 half(particle.size / 2);
    if (sprite) {
      painter.DrawSprite({sprite, sprite->FittedInto({-half, half}), faded});
    } else {
      // Twice as wide as high: a size of 40 gives 40 by 20 with a radius of 5.
      const Vec2 scrap(half.x, half.y / 2);
      painter.DrawPanel({{-scrap, scrap}, faded, {.radius = scrap.y / 2}});
    }
  }
}

void UiParticles::Describe(Fields& field) {
  field("sprite", sprite);
  field("color", color);
  field("colors", colors);
  field("burst", burst);
  field("rate", rate);
  field("playOnEnable", playOnEnable);
  field("life", life);
  field("speed", speed);
  field("size", size);
  field("angle", angle);
  field("spin", spin);
  field("gravity", gravity);
  field.Check(burst <= int{kMaxParticles} && rate <= kMaxRate, "too many particles");
  // Paint divides by it.
  field.Check(life.x > 0 && life.y > 0, "'life' must be above 0");
}

}  // namespace millrace
