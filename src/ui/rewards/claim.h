#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace millrace {

// A reward on offer, which can be taken once. Copies share it: an ad reports a moment after it has
// gone, and by then the player may have used another button, or the window may hold a new offer.
class Claim {
 public:
  // Nothing is on offer.
  Claim() = default;
  explicit Claim(double amount) { *amount_ = amount; }

  // 0 once it is taken.
  double Amount() const { return amount_->value_or(0); }
  std::optional<double> Take() const { return std::exchange(*amount_, std::nullopt); }

  // Whether both are the same offer.
  bool operator==(const Claim&) const = default;

 private:
  std::shared_ptr<std::optional<double>> amount_ = std::make_shared<std::optional<double>>();
};

}  // namespace millrace
