/*
 * Checks how YAML templates turn into node trees: parameters and overrides, repeated copies, and
 * the errors that mistakes leave behind. Templates come either from resources registered under a
 * name or from inline text given to SpawnYaml, and the result is looked up by node path. A
 * template that fails gives a null node and an error, which TakeErrors hands over.
 */
#include "engine/resources/template.h"

#include "engine/resources/resources.h"
#include "engine/scene/spinner.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using TemplateTest = EngineTest;

TEST_F(TemplateTest, UseTakesParametersAndOverrides) {
  Resources::Provide("Fan.yaml", R"(
    params: {speed: [0, 1, 0], name: Blade}
    children:
      Hub:
        children:
          ${name}: {pos: [0, 1, 0], Spinner: $speed}
          Guard:
  )");
  const Handle<Node> node = SpawnYaml(R"(
    use: Fan
    with: {speed: [0, 0, 7]}
    layer: CarOb
    children:
      Hub/Blade: {scale: 2, Spinner: {enabled: false}}
      Hub/Guard: {remove: true}
  )");

  const Handle<Node> blade = node->Find("Hub/Blade");
  // The override names only scale and Spinner, so the position still comes from the template.
  EXPECT_EQ(blade->LocalPosition(), kUp);
  EXPECT_EQ(blade->LocalScale(), Vec3(2));
  EXPECT_EQ(blade->GetLayer(), Layer::CarOb);
  EXPECT_EQ(blade->Get<Spinner>()->speed, Vec3(0, 0, 7));
  EXPECT_FALSE(blade->Get<Spinner>()->Enabled());
  EXPECT_FALSE(node->Find("Hub/Guard"));
  // A fresh copy still has its Guard: removing a child through an override leaves the template as
  // it was.
  EXPECT_TRUE(Spawn("Fan")->Find("Hub/Guard"));
}

TEST_F(TemplateTest, RepeatPlacesAndNumbersItsCopies) {
  const Handle<Node> node = SpawnYaml(R"(
    children:
      Cell${i}: {pos: [0, 0, 10], repeat: {grid: [2, 2, 2], step: [1, 2, 3], first: 0}}
      Tree${i}: {repeat: {ring: 5, count: 4, avoid: [[-1, 4, 1, 6]]}}
      ${name}: {tag: "no${i}", repeat: {each: [{name: Left}, {name: Right}], step: [2, 0, 0]}}
  )");

  // Cell2 has moved one step in z and none in y, so z is the middle axis in the count. Numbering
  // starts at 0 here, which makes Cell7 the last of the eight.
  EXPECT_THAT(node->Find("Cell2")->Position(), IsNear(Vec3(0, 0, 13)));
  EXPECT_THAT(node->Find("Cell7")->Position(), IsNear(Vec3(1, 2, 13)));
  EXPECT_THAT(node->Find("Tree1")->Position(), IsNear(Vec3(5, 0, 0)));
  EXPECT_THAT(node->Find("Tree1")->Forward(), IsNear(kRight));
  // The spot (0, 0, 5) lies inside the avoided rectangle, so three of the four trees remain,
  // numbered 1 to 3.
  EXPECT_FALSE(node->Find("Tree4"));
  EXPECT_EQ(node->Find("Right")->Tag(), "no2");
}

TEST_F(TemplateTest, AMistakeNamesItsFileAndLine) {
  Resources::Provide("Loop.yaml", "tag: x\nuse: Loop");
  const std::pair<const char*, const char*> cases[] = {
      {"Spinnr: {}", "neither a component"},
      {"Spinner: {sped: 1}", "unknown field 'sped'"},
      {"pos: [1, 2]", "3 numbers"},
      {"scale: nan", "a number"},
      {"layer: Sky", "none of"},
      {"tag: again", "given twice"},
      {"use: ../README", "no resource"},
      {"children: {A/B: {}}", "there is no 'A/'"},
      {"children: {A: {repeat: {count: 99999999}}}", "too many"},
      {"UiParticles: {rate: 1e20}", "too many"},
      {"CanvasScaler: 0", "above 0"},
      {"PathAgent: {maxAcceleration: -1}", "negative"},
      {"children: [A]", "expected a map"},
      {"pos: [1, 2}", "expected"},
  };
  for (const auto& [line, problem] : cases) {
    EXPECT_FALSE(SpawnYaml(std::string("tag: first\n") + line));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:2: "), HasSubstr(problem))));
  }

  EXPECT_FALSE(Spawn("Loop"));
  EXPECT_FALSE(Spawn("Missing"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("use itself"), HasSubstr("Missing")));
}

}  // namespace
}  // namespace millrace
