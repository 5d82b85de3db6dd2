#pragma once

// The engine as its host drives it: frames, focus, and the end of the run.

namespace millrace {

// Runs one frame that lasts `seconds`. Drawing is the host's own step, and changes nothing.
void RunFrame(float seconds);

// Tells the components. A loss of focus also makes the save durable, after they have run.
void SetFocus(bool focused);

// A normal quit: tells the components, then makes the save durable.
void Quit();

// Destroys the scene and releases every global, so that the process can start another game.
void Shutdown();

}  // namespace millrace
