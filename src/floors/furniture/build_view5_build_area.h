#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/view/view_base.h"

namespace millrace {

class BuildViewBase;

// The table in the middle of floor 10, on which a chair or a table grows part by part. The finished
// piece is paid for as a box closes over it, and waits there until it is cleared.
class BuildView5_BuildArea final : public ViewBase {
 public:
  enum class BuildType { None = -1, Chair, Table };
  enum class Part { Stick, Pad };

  BuildView5_BuildArea(Node* itemGO, const BuildViewBase& station);

  // Begins a piece of a random type.
  void SetData();
  void ClearData() override;

  bool Needs(Part part) const;
  // Shows the next part of that kind. False when the piece needs none.
  bool AddProgress(Part part);
  bool AddStickProgress() { return AddProgress(Part::Stick); }
  bool AddPadProgress() { return AddProgress(Part::Pad); }

  BuildType GetBuildType() const { return buildType_; }
  bool IsActive() const { return buildType_ != BuildType::None; }
  bool IsStickComplete() const { return !Needs(Part::Stick); }
  bool IsPadComplete() const { return !Needs(Part::Pad); }
  bool IsComplete() const { return IsActive() && IsStickComplete() && IsPadComplete(); }
  bool IsPackageOver() const { return isPackageOver_; }

  const Handle<Node> boxAnimTrans;

 private:
  // The children of a piece that are parts of one kind, of which the first `shown` are in place.
  struct Parts {
    std::vector<Handle<Node>> list;
    std::size_t shown = 0;
  };
  struct Piece {
    explicit Piece(Node* model);

    Handle<Node> model;
    std::array<Parts, 2> parts;  // By Part.
  };

  Piece& ActivePiece() { return pieces_[static_cast<int>(buildType_)]; }
  void CheckComplete();

  const BuildViewBase& station_;
  std::array<Piece, 2> pieces_;  // By BuildType.
  BuildType buildType_ = BuildType::None;
  bool isPackageOver_ = false;
  Tween packageTween_;
};

}  // namespace millrace
