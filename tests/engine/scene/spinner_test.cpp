/*
 * Checks that a Spinner turns its node about the node's own axis, and stands still while a parent
 * is inactive.
 */
#include "engine/scene/spinner.h"

#include "support/engine_test.h"

namespace millrace {
namespace {

using SpinnerTest = EngineTest;

TEST_F(SpinnerTest, TurnsAboutItsOwnAxisOnlyWhileShown) {
  const Handle<Node> saw = SpawnYaml(R"(
    children:
      Blade: {rot: [0, 0, 90], Spinner: [0, 90, 0]}
  )");
  const Handle<Node> blade = saw->Find("Blade");

  RunFor(1);
  // The blade's own y axis points to -x, and turning about it leaves Up alone; a turn about the
  // world's y would move it.
  EXPECT_THAT(blade->Up(), IsNear(-kRight));
  EXPECT_THAT(blade->Forward(), IsNear(kUp));

  saw->SetActive(false);
  RunFor(1);
  EXPECT_THAT(blade->Forward(), IsNear(kUp));
}

}  // namespace
}  // namespace millrace
