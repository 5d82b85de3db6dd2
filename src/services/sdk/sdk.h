#pragma once

// Every outside service is an interface in this folder. The program that runs the game installs an
// implementation of each before the first scene loads. Any call on one may throw.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/names.h"

namespace millrace::Veltro {

// A failure reported by an outside service. Another error may be nested in it.
class SdkError : public std::runtime_error {
 public:
  explicit SdkError(const std::string& message, std::optional<int> code = {})
      : runtime_error(message), code(code) {}

  std::optional<int> code;
};

// Several failures of one piece of work.
class SdkErrors : public SdkError {
 public:
  explicit SdkErrors(std::vector<std::exception_ptr> errors)
      : SdkError("several errors"), errors(std::move(errors)) {}

  std::vector<std::exception_ptr> errors;
};

template <class Interface>
struct SdkSlot {
  std::shared_ptr<Interface> sdk;
};

template <class Interface>
void InstallSdk(std::type_identity_t<std::shared_ptr<Interface>> sdk) {
  Global<SdkSlot<Interface>>().sdk = std::move(sdk);
}

// Null when none is installed.
template <class Interface>
Interface* FindSdk() {
  return Global<SdkSlot<Interface>>().sdk.get();
}

// A service that is not installed fails like one that is broken: with an SdkError.
template <class Interface>
Interface& Sdk() {
  if (Interface* sdk = FindSdk<Interface>()) return *sdk;
  throw SdkError("no " + std::string(TypeName<Interface>()) + " is installed");
}

}  // namespace millrace::Veltro
