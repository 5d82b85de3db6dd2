/*
 * Gives tests a floor whose storage is built from real nodes while its machines merely count
 * themselves. The YAML describes the nodes and the constructor looks them up by name, so a station
 * has to be created on a node spawned from that text.
 */
#pragma once

#include "floors/build_view_base.h"

namespace millrace {

// A station that only stores: two racks of twelve slots in one group, and machines that do nothing.
class TestStation : public BuildViewBase {
 public:
  // The repeat of two gives Rack_1 and Rack_2, the names that the constructor asks for.
  static constexpr const char* kYaml = R"(
    children:
      SubmitPos: {children: {A: {pos: [0, 0, -1]}, B: {pos: [0, 0, 1]}}}
      Full:
      Rack_${i}:
        repeat: {count: 2, step: [0, 1, 0]}
        children:
          ActiveModel:
            children:
              woodPos:
                children:
                  Slot_${i}: {repeat: {count: 12, step: [0.1, 0, 0]}}
  )";

  TestStation(Node* node, FactoryView* factory) : BuildViewBase(node, factory) {
    AddCapacityGroup({node->Find("Rack_1"), node->Find("Rack_2")}, node->Find("Full"));
  }

  int GetWorkerCapacityCurWoodCount() const override { return Group(0).WorkerSubmitWoodCount(); }
  int GetWorkerCapacityMaxWoodCount() const override { return Group(0).MaxWoodCount(); }

  // SetData raises it and ClearData lowers it, so it is right only while those calls come in
  // pairs.
  int runningMachines = 0;

 private:
  struct Machine : IWoodMachine {
    explicit Machine(int& running) : running(running) {}
    void SetData(bool) override { ++running; }
    void ClearData() override { --running; }
    void Update() override {}
    void InitWoodCompleteCallBack(std::function<void(IWoodMachine&)>) override {}
    void RefreshSpeed() override {}

    // Refers to the station's own counter, so a machine must not be used after its station is
    // gone.
    int& running;
  };

  std::unique_ptr<IWoodMachine> CreateWoodCoreMachineView(int) override {
    return std::make_unique<Machine>(runningMachines);
  }
};

}  // namespace millrace
