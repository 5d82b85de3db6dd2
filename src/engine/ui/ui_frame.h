#pragma once

// The interface's two steps of a frame.

namespace millrace {

// After the input is taken in: follows the screen's size and hands out the pointer.
void BeginUiFrame();
// After all that may change the tree: lays it out as it will be drawn and hit.
void EndUiFrame();

}  // namespace millrace
