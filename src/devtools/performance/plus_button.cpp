/*
 * Wires the cheat buttons to the currencies, the game's canvases, graphic effects and particles.
 * Each effect or particle switch remembers what it turned off, and that list is also its state:
 * empty means on. A button's image is green while its feature is on.
 */
#include "devtools/performance/plus_button.h"

#include "economy/currency_mgr.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/ui_root_two_d.h"

namespace millrace {
namespace {

constexpr double kCheatGold = 1.7976931616500308E+307;
constexpr double kCheatDiamonds = 100000;

// Gives a pointer to the live value, so that the caller can both read and overwrite it. Graphics
// that are neither image nor text have none.
template <float Image::*OfImage, float Text::*OfText>
float* EffectSize(Graphic& graphic) {
  if (auto* image = dynamic_cast<Image*>(&graphic)) return &(image->*OfImage);
  if (auto* text = dynamic_cast<Text*>(&graphic)) return &(text->*OfText);
  return nullptr;
}

std::vector<Node*> GameCanvases() {
  std::vector<Node*> canvases;
  for (const WindowType type : EnumMembers<WindowType>()) {
    canvases.push_back(&UIRootTwoD::Instance().CanvasOf(type));
  }
  return canvases;
}

}  // namespace

// Returns whether the effect is on afterwards. The first press stores each nonzero size and sets
// it to 0; the next one puts the sizes back.
bool PlusButton::EffectSwitch::Toggle() {
  if (!held_.empty()) {
    for (const auto& [graphic, size] : std::exchange(held_, {})) {
      // A graphic may have been destroyed in the meantime, which leaves its handle null.
      if (graphic) *sizeOf_(*graphic) = size;
    }
    return true;
  }
  for (Node* canvas : GameCanvases()) {
    for (const Handle<Graphic>& graphic : canvas->GetAllInChildren<Graphic>()) {
      float* size = sizeOf_(*graphic);
      // Sizes of 0 are skipped, so the list holds only what was really changed.
      if (size && *size != 0) held_.emplace_back(graphic, std::exchange(*size, 0.f));
    }
  }
  // If nothing had the effect, this is true: the switch stays on and the next press searches
  // again.
  return held_.empty();
}

PlusButton::PlusButton(const Node& root)
    : layer_(root.Require("Right/Layer")),
      shadows_(EffectSize<&Image::shadow, &Text::shadow>),
      outLine_(EffectSize<&Image::outline, &Text::outline>) {
  layer_->SetActive(false);
  BindButton(root, "Right/btnOpen", this, &PlusButton::ToggleLayer);
  BindButton(*layer_, "btnCheating", this, &PlusButton::GrantMoney);
  BindButton(*layer_, "btnCheating2", this, &PlusButton::ClearMoney);
  uiImage_ = BindButton(*layer_, "btnCheating3", this, &PlusButton::ToggleUI);
  shadowsImage_ = BindButton(*layer_, "btnCheating4", this, &PlusButton::ToggleShadows);
  particlesImage_ = BindButton(*layer_, "btnCheating5", this, &PlusButton::ToggleParticles);
  outlinesImage_ = BindButton(*layer_, "btnCheating6", this, &PlusButton::ToggleOutlines);
  // Nothing has been turned off yet, so all four start green.
  for (Image* image : {uiImage_, shadowsImage_, particlesImage_, outlinesImage_}) {
    SetSignal(image, true);
  }
}

void PlusButton::ToggleLayer() { layer_->SetActive(!layer_->ActiveSelf()); }

// Adds to the balance at each press, whereas ClearMoney sets it.
void PlusButton::GrantMoney() {
  CurrencyMgr::Instance().AddCoin(kCheatGold);
  CurrencyMgr::Instance().AddDiamond(kCheatDiamonds);
}

void PlusButton::ClearMoney() {
  CurrencyMgr::Instance().SetGold(0);
  CurrencyMgr::Instance().SetDiamond(0);
}

void PlusButton::ToggleUI() {
  isOpenUI_ = !isOpenUI_;
  // All canvases follow the one flag, whatever state they were in before.
  for (Node* canvas : GameCanvases()) canvas->SetActive(isOpenUI_);
  SetSignal(uiImage_, isOpenUI_);
}

void PlusButton::ToggleParticles() {
  auto& held = activeParticleSystems_;
  if (held.empty()) {
    held = Scene::Top().GetAllInChildren<ParticleSystem>();
    // Only running systems are kept, so that idle ones are not started later. All are tested
    // before the first node is switched off, as that could stop others below it.
    std::erase_if(held, [](const auto& system) { return !system->IsPlaying(); });
    for (const auto& system : held) system->GetNode().SetActive(false);
  } else {
    // Parents come first, so each can run by the time that it is played.
    for (const auto& system : std::exchange(held, {})) {
      if (!system) continue;
      // The node has to be active before its system can play.
      system->GetNode().SetActive(true);
      system->Play(false);
    }
  }
  // Also green when no system was playing, because nothing was turned off then.
  SetSignal(particlesImage_, held.empty());
}

}  // namespace millrace
