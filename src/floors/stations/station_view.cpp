/*
 * Plays a station's build-up from a list of pieces that constructors register. SetData shows them
 * built at once; PlayUnlockFX hides them, and ManualStartBuildAni then brings each in at its own
 * second. Until the stage is Built again, Update does nothing, so the station does not work while
 * it goes up.
 */
#include "floors/stations/station_view.h"

#include "engine/tween/tweens.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {
namespace {

constexpr float kRiseSeconds = 0.2f;

}  // namespace

void StationView::AppearAt(float seconds, Node* model, Node* buildModel) {
  pieces_.push_back({seconds, model, buildModel, std::nullopt});
}

void StationView::RiseAt(float seconds, Node* model) {
  // The scale is recorded at registration and restored later, so the model must have its full size
  // at this point.
  pieces_.push_back({seconds, model, nullptr, model->LocalScale()});
}

void StationView::BuildRackUntil(float seconds, const Node& rack) {
  AppearAt(seconds, rack.Require("ActiveModel"), rack.Require("CreateAniModel"));
}

void StationView::SetData(millrace::FloorInfo* floorInfo, float height) {
  BuildViewBase::SetData(floorInfo, height);
  ShowStage(Stage::Built);
}

void StationView::Update() {
  if (isCreating_) return;
  BuildViewBase::Update();
  UpdateStation();
}

void StationView::PlayUnlockFX() {
  BuildViewBase::PlayUnlockFX();
  ShowStage(Stage::Hidden);
}

// ClearData completes the sequence, so leaving halfway cannot leave anything flat.
void StationView::ManualStartBuildAni() {
  // A build-up still under way is finished first. Its completion sets the stage to Built, so this
  // has to come before the switch to Building.
  createTween_.Complete();
  ShowStage(Stage::Building);
  CameraViewMgr::Instance().LookAtTarget(aniLookPos->Position());
  CameraViewMgr::Instance().SetCameraSize(cameraSize_);

  const Sequence buildUp = Sequence::Create(this);
  for (const Piece& piece : pieces_) Schedule(piece, buildUp);
  ExtendBuildUp(buildUp);
  createTween_ = buildUp.OnComplete([this] { ShowStage(Stage::Built); });
}

void StationView::Schedule(const Piece& piece, Sequence buildUp) {
  buildUp.InsertCallback(piece.seconds, [piece] {
    // Show puts back the full scale, so the flattening has to follow it. A piece due at 4.1
    // seconds appears flat then and has its full height at 4.3.
    piece.Show(Stage::Built);
    if (piece.risesTo) piece.model->SetLocalScale(Flat(*piece.risesTo));
  });
  if (!piece.risesTo) return;
  buildUp.Insert(
      piece.seconds,
      tween::Scale(piece.model, Axis::Y, piece.risesTo->y, kRiseSeconds).SetEase(Ease::OutBack));
}

void StationView::ShowStage(Stage stage) {
  isCreating_ = stage != Stage::Built;
  for (const Piece& piece : pieces_) piece.Show(stage);
}

void StationView::Piece::Show(Stage stage) const {
  if (buildModel) buildModel->SetActive(stage == Stage::Building);
  model->SetActive(stage == Stage::Built);
  // Every stage change restores the full scale, whatever height a rise had reached.
  if (risesTo) model->SetLocalScale(*risesTo);
}

}  // namespace millrace
