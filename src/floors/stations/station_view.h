#pragma once

#include "floors/build_view_base.h"

namespace millrace {

// A station and its build-up. Once unlocked it is hidden and does nothing until the build-up has
// been played, in which each of its pieces appears at its own moment. The derived class lists the
// pieces in its constructor.
class StationView : public BuildViewBase {
 public:
  void SetData(millrace::FloorInfo* floorInfo, float height) override;
  void Update() final;
  void PlayUnlockFX() override;
  void ManualStartBuildAni() override;

  bool IsCreating() const { return isCreating_; }

 protected:
  StationView(Node* itemGO, FactoryView* factoryView, float cameraSize)
      : BuildViewBase(itemGO, factoryView), cameraSize_(cameraSize) {}

  // `model` appears that far into the build-up. Until then `buildModel`, if any, plays in its
  // place.
  void AppearAt(float seconds, Node* model, Node* buildModel = nullptr);
  // `model` appears flat, and springs up.
  void RiseAt(float seconds, Node* model);
  // A storage model, which brings its own build model.
  void BuildRackUntil(float seconds, const Node& rack);

  // The rest of a frame's work, after the base's machines.
  virtual void UpdateStation() {}
  // Lets a station add to the build-up that is about to play.
  virtual void ExtendBuildUp(Sequence /*buildUp*/) {}

 private:
  enum class Stage { Hidden, Building, Built };
  struct Piece {
    void Show(Stage stage) const;

    float seconds;
    Handle<Node> model;
    Handle<Node> buildModel;
    std::optional<Vec3> risesTo;  // Its authored scale.
  };

  void ShowStage(Stage stage);
  void Schedule(const Piece& piece, Sequence buildUp);

  const float cameraSize_;
  std::vector<Piece> pieces_;
  bool isCreating_ = false;
};

}  // namespace millrace
