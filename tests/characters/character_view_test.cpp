/*
 * Tests the shared base of the characters, from spawning, states and movement to the progress bar
 * and the debug label, and the scheduler that spreads workers over directions. Small concrete
 * types fill in the hooks that the base classes leave open, and CharacterTest builds a yard with
 * walkable ground and one spawned walker. Callbacks and states write into one shared trace, so a
 * test reads off what happened and in which order. Tick lets time pass in fixed frames, and the
 * expected moments follow from a walking speed of 2 units a second.
 */
#include "characters/character_manager_base.h"
#include "characters/character_view_base.h"
#include "characters/components/character_debug_component.h"
#include "characters/components/character_ui_component_base.h"
#include "characters/movement/character_move_component.h"
#include "characters/states/character_control_component.h"
#include "characters/workers/worker_wood_dispatch_scheduler.h"
#include "engine/nav/nav_mesh.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;

BOOST_DEFINE_ENUM_CLASS(Mood, None, Calm, Busy)
enum class Birth { Normal };

struct Machine : CharacterStateMachineComponentBase<Mood, Birth> {
  using CharacterStateMachineComponentBase::CharacterStateMachineComponentBase;
  void CreateStatus(Birth) override {}
  void OnEnterMainState(Mood mood) override { hooks.push_back("+" + EnumName(mood)); }
  void OnExitMainState(Mood mood) override { hooks.push_back("-" + EnumName(mood)); }

  Trace hooks;
};

struct HeadBar : CharacterUIComponentBase {
  using CharacterUIComponentBase::CharacterUIComponentBase;
  // The names looked up here are those of the template that CharacterTest provides, so the two
  // have to change together.
  void InitRoot() override { uiRoot_ = View().ItemGO->Find("Head"); }
  void InitProgressRoot() override {
    progress_.root = View().ItemGO->Find("Head/Bar");
    progress_.fill = View().ItemGO->Find<Image>("Head/Bar");
  }
};

struct Walker : CharacterViewBase<Mood, Birth> {
  explicit Walker(Node* node) : CharacterViewBase(node) {}
  void InitStatus(Birth) override {}
  void InitStateMachineComponent() override {
    stateMachineComponent_ = std::make_unique<Machine>(*this);
  }
  void InitMoveComponent() override {
    moveComponent_ = std::make_unique<CharacterMoveComponent>(*this);
  }
  void InitUIComponent() override { uiComponent_ = std::make_unique<HeadBar>(*this); }
  void AddDebugLabel() { debugComponent_ = std::make_unique<CharacterDebugComponent>(*this); }
};

struct Walkers : CharacterManagerBase<Walker, Birth> {
  using CharacterManagerBase::CharacterManagerBase;
  void SpeedRefreshTrigger() override { RefreshSpeed(); }
  std::unique_ptr<Walker> CreateCharacterView(Node* node, Birth) override {
    return MakeCharacter<Walker>(node);
  }
};

// A state that notes its comings and goings, and runs a script when it is entered.
struct Act : CharacterStateLogicBase {
  Act(CharacterView& view, Trace& trace, std::string name, std::function<void(Act&)> script = {})
      : CharacterStateLogicBase(view), trace(trace), name(name), script(script) {}
  void OnEnter() override {
    trace.push_back("+" + name);
    // The script may enter another state, and then OnExit of this one runs before the call
    // returns.
    CallCopy(script, *this);
  }
  void OnExit() override {
    CharacterStateLogicBase::OnExit();
    trace.push_back("-" + name);
  }
  std::string GetStateStr() const override { return name; }

  Trace& trace;
  std::string name;
  std::function<void(Act&)> script;
};

class CharacterTest : public EngineTest {
 protected:
  CharacterTest() {
    Resources::Provide("Walkers/One.yaml",
                       "children: {Head: {Canvas: World, children: {Bar: {Image: {color: red}}}}}");
    // A yard with a pillar in the middle, and an island that cannot be reached.
    SpawnYaml(R"(
      layer: WayfindGround
      children:
        Yard: {pos: [0, -0.5, 0], BoxCollider: [20, 1, 20]}
        Pillar: {pos: [0, 0, 4], NavObstacle: {size: [2, 2]}}
        Island: {pos: [20, -0.5, 0], BoxCollider: [6, 1, 6]}
    )");
    // The mesh is built from what stands in the scene at this moment, so the ground has to come
    // first.
    NavMesh::Rescan();
    walkers.emplace("Walkers");
    walkers->SetData(Node::Create("Crowd"));
    walker = walkers->SpawnCharacter(kZero, Birth::Normal);
    walker->SetData();
  }
  ~CharacterTest() override { walkers->ClearData(); }

  void Tick(float seconds) {
    // Whole frames are run, so the time that passes can differ from the one asked for by up to
    // half a frame.
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) {
      walkers->Update();
      Step();
    }
  }
  Action Note(std::string text) {
    return [this, text] { trace.push_back(text); };
  }
  void WalkTo(Vec3 point, const std::string& name) {
    walker->SetTargetPosition(*NavMesh::Nearest(point), MoveType::Wayfind, Note("at " + name),
                              Note("no way to " + name));
  }
  void Enter(std::string name, std::function<void(Act&)> script = {}) {
    walker->GetControlComponent()->EnterStatus(std::make_shared<Act>(*walker, trace, name, script));
  }
  Vec3 Position() const { return walker->Trans->Position(); }

  // Declared before the walkers, so it is destroyed after them and their states can still write to
  // it.
  Trace trace;
  std::optional<Walkers> walkers;
  Handle<Walker> walker;
};

TEST_F(CharacterTest, ManagerSpawnsNothingWithoutParentOrTemplate) {
  const Handle<Node> node = walker->ItemGO;
  walkers->ClearData();
  Step();
  EXPECT_FALSE(node);
  // A cleared manager has no parent node any more, which gives the first message. The next manager
  // has a parent but finds no template under its path, which gives the second.
  EXPECT_FALSE(walkers->SpawnCharacter(kZero, Birth::Normal));

  Walkers nobody("Nowhere");
  nobody.SetData(Node::Create("Empty"));
  EXPECT_FALSE(nobody.SpawnCharacter(kZero, Birth::Normal));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("单位父节点未设置！", "单位预制体未设置，请检查路径：Nowhere"));
}

TEST_F(CharacterTest, MainStateHooksRunOnlyOnAChange) {
  auto& machine = static_cast<Machine&>(*walker->GetStateMachineComponent());
  // The second Busy runs no hooks and leaves the previous state at Calm.
  for (const Mood mood : {Mood::Calm, Mood::Busy, Mood::Busy}) machine.ChangeMainState(mood);
  EXPECT_THAT(machine.hooks, ElementsAre("-None", "+Calm", "-Calm", "+Busy"));
  EXPECT_EQ(machine.GetPreviousMainStatus(), Mood::Calm);
}

TEST_F(CharacterTest, StateThatLeavesFromItsOwnEntryTakesItsCallbacksAlong) {
  // Both callbacks are due after 0.1 s, but the state is left within its own entry, so neither may
  // come in the second that follows. The state object itself has to live until its script returns,
  // as the last line of the script reads its name.
  Enter("first", [&](Act& act) {
    act.LoadTween(Sequence::Create(nullptr).AppendInterval(0.1f).OnComplete(Note("tween")));
    CallAfter(0.1f, &act, Note("retry"));
    Enter("second");
    trace.push_back(act.name + " lives");
  });
  Tick(1);
  EXPECT_THAT(trace, ElementsAre("+first", "-first", "+second", "first lives"));
}

TEST_F(CharacterTest, StateTweensReplaceEachOtherAndFollowTheSpeed) {
  const auto wait = [&](std::string name) {
    return Sequence::Create(nullptr).AppendInterval(2).OnComplete(Note(name));
  };
  walker->speedMul = 2;
  Enter("a", [&](Act& act) {
    act.LoadTween(wait("replaced"));
    act.LoadTween(wait("kept"));
  });
  // At speed 2, half a second uses up 1 s of the 2 s interval. At speed 4 the other 1 s takes 0.25
  // s: nothing after 0.2 s, done by 0.3 s. The replaced tween was just as long and would show up
  // at the same moment if it still ran.
  Tick(0.5f);
  walker->speedMul = 4;
  walkers->SpeedRefreshTrigger();
  Tick(0.2f);
  EXPECT_THAT(trace, ElementsAre("+a"));
  Tick(0.1f);
  EXPECT_THAT(trace, ElementsAre("+a", "kept"));
  Tick(3);
  EXPECT_THAT(trace, ElementsAre("+a", "kept"));
}

TEST_F(CharacterTest, DirectAndGlideMovesTakeDistanceOverSpeed) {
  // A base speed of 2 doubled is 4, so 4 units take one second: not yet there after 0.9 s, there
  // after 1.1 s.
  walker->GetMoveComponent()->SetUpgradeSpeedMul(2);
  for (const MoveType type : {MoveType::Direct, MoveType::Glide}) {
    trace.clear();
    const Vec3 target = Position() + Vec3(4, 0, 0);
    walker->SetTargetPosition(target, type, Note("there"));
    Tick(0.9f);
    EXPECT_TRUE(trace.empty());
    Tick(0.2f);
    EXPECT_THAT(trace, ElementsAre("there"));
    EXPECT_THAT(Position(), IsNear(target, 0.11f));
    EXPECT_FALSE(walker->IsMoving());
  }
}

TEST_F(CharacterTest, SpeedBoostWearsOff) {
  CharacterMoveComponent& move = *walker->GetMoveComponent();
  // The boost lifts the speed from 2 to 3 and ends between 2.9 s and 3.1 s.
  move.TriggerSpeedBoost();
  Tick(2.9f);
  EXPECT_EQ(move.GetCurrentSpeed(), 3);
  Tick(0.2f);
  EXPECT_EQ(move.GetCurrentSpeed(), 2);
}

TEST_F(CharacterTest, WalksRoundObstaclesAndFailsOnceWhereThereIsNoWay) {
  WalkTo({0, 0, 8}, "the far side");
  Tick(2.2f);
  // The straight way leads through the pillar, which covers x from -1 to 1 and z from 3 to 5.
  // After 2.2 s at 2 units a second the walker is level with it and has to be beside it.
  EXPECT_GT(std::abs(Position().x), 1);
  Tick(4);
  // The yard ends at x = 10 and the island begins at 17.
  WalkTo({20, 0, 0}, "the island");
  Tick(2);
  EXPECT_THAT(trace, ElementsAre("at the far side", "no way to the island"));
  EXPECT_THAT(Position(), IsNear(Vec3(0, 0, 8), 0.3f));
  EXPECT_FALSE(walker->IsMoving());
}

TEST_F(CharacterTest, PathOfAMoveThatIsOverIsIgnored) {
  WalkTo({20, 0, 0}, "the island");
  // Given in the same frame as the first order, whose failure must then neither be noted nor end
  // the new walk.
  WalkTo({4, 0, 0}, "the east");
  Tick(3);
  EXPECT_THAT(trace, ElementsAre("at the east"));

  const Vec3 rest = Position();
  WalkTo({-4, 0, 0}, "the west");
  walker->StopMove();
  Tick(3);
  EXPECT_THAT(trace, ElementsAre("at the east"));
  EXPECT_EQ(Position(), rest);
}

TEST_F(CharacterTest, OnlyTheFirstExtensionOfATypeCounts) {
  struct Counter : CharacterExComponentsBase {
    using CharacterExComponentsBase::CharacterExComponentsBase;
    void Update() override { ++ticks; }
    int ticks = 0;
  };
  const auto first = std::make_shared<Counter>(*walker);
  const auto second = std::make_shared<Counter>(*walker);
  CharacterExComponentManager& extensions = *walker->GetExComponentManager();
  extensions.AddExComponent(first);
  extensions.AddExComponent(second);
  walkers->Update();
  EXPECT_EQ(walker->GetExComponent<Counter>(), first.get());
  // The removal must not let the refused second counter take the place of the first, whose count
  // stays at 1.
  extensions.RemoveExComponent<Counter>();
  walkers->Update();
  EXPECT_EQ(first->ticks, 1);
  EXPECT_EQ(second->ticks, 0);
  EXPECT_THAT(logLines, Contains(HasSubstr("已存在类型为 Counter 的扩展组件")));
}

TEST_F(CharacterTest, HeadBarRunsAtTheCharactersSpeedAndThenHidesItsRoot) {
  const Handle<Node> head = walker->ItemGO->Find("Head");
  walker->speedMul = 2;
  // Three seconds at speed 2 last 1.5 s, so the bar is half full after 0.75 s and done before 1.75
  // s.
  walker->GetUIComponent()->StartProgress(3, Note("full"));
  Tick(0.75f);
  EXPECT_TRUE(head->ActiveSelf());
  EXPECT_NEAR(head->Find<Image>("Bar")->FillAmount(), 0.5f, 0.02f);
  Tick(1);
  EXPECT_THAT(trace, ElementsAre("full"));
  EXPECT_FALSE(head->ActiveSelf());
}

TEST_F(CharacterTest, DebugLabelTellsStateAndTarget) {
  walker->AddDebugLabel();
  Enter("strolling");
  // The target is 5.1 units away and cannot be reached in 0.1 s, so the label still has to report
  // a moving character.
  walker->SetTargetPosition({5, 0, 1}, MoveType::Direct, {});
  Tick(0.1f);
  EXPECT_EQ(Scene::Top().Find<Text>("DebugUI/Background/DebugText")->GetText(),
            "状态: strolling\n子状态: \n子状态Ex: None\nexInfo：\n"
            "目标: (5.00, 0.00, 1.00)\n速度: 2.00\n移动中: 是");
}

TEST(WorkerWoodDispatchSchedulerTest, SectorsFillToTheirShareAndCountEachWorkerOnce) {
  // Five sectors of 72 degrees run from right towards forward. Forward lies at 90 and falls into
  // sector 1, back at 270 into sector 3, and a direction just short of 360 into sector 4. The zero
  // vector counts as sector 0.
  const std::pair<Vec3, int> sectors[] = {{{1, 0, 0}, 0},  {{0, 0, 1}, 1},      {{-1, 0, 0}, 2},
                                          {{0, 0, -1}, 3}, {{1, 0, -0.01f}, 4}, {kZero, 0}};
  for (const auto& [point, sector] : sectors) {
    EXPECT_EQ(WorkerWoodDispatchScheduler::GetSectorIndex(point), sector);
  }

  WorkerWoodDispatchScheduler scheduler;
  const Tracked worker;
  scheduler.Register(worker, kRight, 5);
  EXPECT_FALSE(scheduler.CanAssign(kRight));
  // Registering again moves the worker: its place on the right is free, and forward has reached
  // its share of 5 / 5 = 1. With a limit of six the share has room for a second one.
  scheduler.Register(worker, kForward, 5);
  EXPECT_TRUE(scheduler.CanAssign(kRight));
  EXPECT_FALSE(scheduler.CanAssign(kForward));
  scheduler.RefreshWorkerLimit(6);
  EXPECT_TRUE(scheduler.CanAssign(kForward));
}

}  // namespace
}  // namespace millrace
