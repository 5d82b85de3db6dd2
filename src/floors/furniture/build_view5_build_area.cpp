/*
 * Grows a randomly chosen piece by switching on its hidden part models one at a time, then runs a
 * timed sequence that boxes it and pays for it. SetData starts a piece, AddProgress reveals parts,
 * and the last part starts the packing. Once IsPackageOver holds, the caller clears the area so
 * that another piece can begin.
 */
#include "floors/furniture/build_view5_build_area.h"

#include "engine/math/random.h"
#include "floors/stations/products.h"

namespace millrace {
namespace {

constexpr float kCloseSeconds = 1;
constexpr float kShrinkSeconds = 0.25f;
constexpr Vec3 kAmountOffset{0, 3, 0};

}  // namespace

BuildView5_BuildArea::Piece::Piece(Node* model) : model(model) {
  for (const Handle<Node>& child : model->Children()) {
    // Parts are recognised by name alone and appear in the order of the children. Other children
    // belong to no list and stay as the model has them.
    if (child->Name().find("wood_3") != std::string::npos) {
      parts[static_cast<int>(Part::Stick)].list.push_back(child);
    } else if (child->Name().find("wood_4") != std::string::npos) {
      parts[static_cast<int>(Part::Pad)].list.push_back(child);
    }
  }
}

BuildView5_BuildArea::BuildView5_BuildArea(Node* itemGO, const BuildViewBase& station)
    : ViewBase(itemGO),
      boxAnimTrans(itemGO->Require("box_Anim")),
      station_(station),
      pieces_{Piece(itemGO->Require("buildChair")), Piece(itemGO->Require("buildTable"))} {
  ClearData();
}

void BuildView5_BuildArea::SetData() {
  ClearData();
  // The number drawn is both the BuildType and the index into pieces_, so the enum and the
  // constructor must list the pieces in the same order.
  buildType_ = static_cast<BuildType>(Rng().Range(0, static_cast<int>(pieces_.size())));
  for (Parts& parts : ActivePiece().parts) {
    parts.shown = 0;
    for (const Handle<Node>& part : parts.list) part->SetActive(false);
  }
  ActivePiece().model->SetActive(true);
}

void BuildView5_BuildArea::ClearData() {
  for (const Piece& piece : pieces_) piece.model->SetActive(false);
  boxAnimTrans->SetActive(false);
  buildType_ = BuildType::None;
  isPackageOver_ = false;
  packageTween_.Kill();
}

bool BuildView5_BuildArea::Needs(Part part) const {
  // None is -1 and must not reach the array. An idle area thus needs nothing, which is why
  // IsComplete asks for IsActive as well.
  if (!IsActive()) return false;
  const Parts& parts = pieces_[static_cast<int>(buildType_)].parts[static_cast<int>(part)];
  return parts.shown < parts.list.size();
}

bool BuildView5_BuildArea::AddProgress(Part part) {
  if (!Needs(part)) return false;
  Parts& parts = ActivePiece().parts[static_cast<int>(part)];
  parts.list[parts.shown++]->SetActive(true);
  CheckComplete();
  return true;
}

// The packing goes on when the player leaves the factory, so a finished piece is always paid.
void BuildView5_BuildArea::CheckComplete() {
  if (!IsComplete()) return;
  boxAnimTrans->SetActive(true);
  // The piece is hidden and paid for 1 s after its last part, and the package is over at 1.25 s.
  // ClearData kills this sequence, so clearing within the first second would lose the payment.
  packageTween_ = Sequence::Create(this)
                      .AppendInterval(kCloseSeconds)
                      .AppendCallback([this, piece = ActivePiece().model] {
                        piece->SetActive(false);
                        PayForProduct(station_, piece->Position() + kAmountOffset);
                      })
                      .AppendInterval(kShrinkSeconds)
                      .OnComplete([this] { isPackageOver_ = true; });
}

}  // namespace millrace
