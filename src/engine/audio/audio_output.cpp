/*
 * Keeps the current output in a global slot that is never left empty: it starts with the silent
 * base class, and installing null returns to that.
 */
#include "engine/audio/audio_output.h"

#include "engine/core/global.h"

namespace millrace {
namespace {

struct InstalledOutput {
  std::unique_ptr<AudioOutput> output = std::make_unique<AudioOutput>();
};

}  // namespace

AudioOutput& AudioOutput::Get() { return *Global<InstalledOutput>().output; }

void AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
  Global<InstalledOutput>().output = output ? std::move(output) : std::make_unique<AudioOutput>();
}

}  // namespace millrace
