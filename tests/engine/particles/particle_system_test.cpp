/*
 * Checks what particle systems emit, how playing and stopping pass down the tree, and how a single
 * particle looks over its life. Systems are spawned from YAML and driven by frames, then read
 * through their particle count, their playing state or the look of one particle. The roster of
 * systems serves as a second witness, as it must hold those at work and let go of them once they
 * are cleared or destroyed.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/roster.h"
#include "engine/frame.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  // The fields are spliced into a YAML map, so they must be given as comma separated pairs.
  // Emission begins with the spawn.
  Handle<ParticleSystem> Playing(const std::string& fields) {
    return SpawnYaml("ParticleSystem: {playOnEnable: true, " + fields + "}")->Get<ParticleSystem>();
  }
};

// Two seconds pass either in 8 frames of 0.25 or in 120 short ones, and a life of 10 keeps
// particles from dying before the count. The loop of 0.15 starts 14 times, at 0 up to 1.95, with 2
// each. The rate of 10.5 gives 10 and not 17, because emission ends before the two seconds do.
TEST_F(ParticleSystemTest, EmitsTheSameWhateverTheFrameRate) {
  const std::pair<const char*, int> cases[] = {
      {"burst: 5, bursts: [[0.5, 2]]", 7},
      {"rate: 10.5, delay: 0.3", 10},
      {"burst: 2, duration: 0.15, loop: true", 28},
      {"burst: 50, rate: 50, maxParticles: 8", 8},
      {"burst: 5, delay: 3", 0},
  };
  for (const auto& [fields, expected] : cases) {
    for (const int frames : {8, 120}) {
      const auto system = Playing(std::string("life: 10, ") + fields);
      for (int i = 0; i < frames; ++i) RunFrame(2.f / static_cast<float>(frames));
      EXPECT_EQ(system->ParticleCount(), expected) << fields << " in " << frames << " frames";
    }
  }
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildren) {
  const auto node = SpawnYaml(R"(
ParticleSystem: {burst: 3}
children:
  Smoke: {ParticleSystem: {rate: 30, loop: true, life: 0.5}}
  Hidden: {active: false, ParticleSystem: {burst: 3}})");
  const auto top = node->Get<ParticleSystem>();
  const auto smoke = node->Find<ParticleSystem>("Smoke");
  // Passing false leaves the children out.
  top->Play(false);
  EXPECT_FALSE(smoke->IsPlaying());

  top->Play();
  RunFor(2);
  EXPECT_FALSE(top->IsPlaying());
  EXPECT_FALSE(node->Find<ParticleSystem>("Hidden")->IsPlaying());
  top->Stop();
  Step();
  // Stop ends the emission but spares living particles: 30 a second with a life of 0.5 leaves
  // about 15. The system counts as playing until the last of them is gone.
  EXPECT_GT(smoke->ParticleCount(), 10);
  RunFor(0.5f);
  EXPECT_FALSE(smoke->IsPlaying());

  top->Play();
  RunFor(0.2f);
  // The top and Smoke. Hidden is inactive and must not join.
  EXPECT_EQ(Roster<ParticleSystem>::Members().size(), 2u);
  top->StopAndClear();
  Step(5);
  EXPECT_TRUE(Roster<ParticleSystem>::Members().empty());

  top->Play();
  RunFor(0.2f);
  node->Destroy();
  Step();
  EXPECT_TRUE(Roster<ParticleSystem>::Members().empty());
}

TEST_F(ParticleSystemTest, ParticlesFlyFadeAndLandWithoutTouchingTheGamesRandomStream) {
  const std::string fields =
      "burst: 1, life: 4, direction: [1, 0, 0], spread: 0, speed: 2, size: 1, "
      "sizeOverLife: [1, 3, 0], colors: [ff0000], colorOverLife: [white, white/0]";
  // A copy of the generator's state, so equal next bits at the end prove that no particle drew
  // from the game's stream.
  Random untouched = Rng();
  const auto loose = Playing(fields);
  const auto carried = Playing(fields + ", local: true");
  const auto falling = Playing(fields + ", gravity: 10, ground: -1");
  // Emits the burst at the origin before the nodes move, which tells particles left in the world
  // from those carried along.
  Step();
  loose->GetNode().SetPosition({0, 0, 7});
  carried->GetNode().SetPosition({0, 0, 7});
  RunFor(1);

  const ParticleSystem::Look look = loose->LookOf(0);
  EXPECT_THAT(look.position, IsNear(Vec3(2, 0, 0)));
  // One second is a quarter of the life, halfway from size 1 to 3, while alpha has gone a quarter
  // of the way to 0.
  EXPECT_THAT(look.scale, IsNear(Vec3(2)));
  EXPECT_THAT(Vec3(look.color.r, look.color.g, look.color.a), IsNear(Vec3(1, 0, 0.75f)));
  EXPECT_THAT(carried->LookOf(0).position, IsNear(Vec3(2, 0, 7)));
  // Falling 1 under gravity 10 takes 0.45 seconds, in which x reaches 0.9. The particle then stays
  // where it landed.
  EXPECT_THAT(falling->LookOf(0).position, IsNear(Vec3(0.9f, -1, 0), 0.05f));
  EXPECT_EQ(Rng().NextBits(), untouched.NextBits());
}

}  // namespace
}  // namespace millrace
