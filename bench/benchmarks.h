#pragma once

// Each of these runs in a process of its own and reports one or more rows.

namespace millrace::bench {

// Without drawing.
void MeasureFrames();
void MeasureSwitches();
void MeasureHours();

// Drawn off screen.
void MeasureUnlocks();
void MeasureWindows();
void MeasureDraws();

// `launchedMs` is the WallMs at which the process was started.
void MeasureHeadlessStart(double launchedMs);

// In a real window.
void MeasureWindowedStart(double launchedMs);
void MeasureWindowedFrames();
void MeasureUnfocused();

}  // namespace millrace::bench
