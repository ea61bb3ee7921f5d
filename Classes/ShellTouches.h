// The touch entry points of the shell: the main view hands every platform touch event to the
// touch table through these.
#pragma once
#include <vector>

struct DeviceTouch;

using ShellTouchSet = std::vector<const DeviceTouch*>;

// A platform touch event: every touch on the screen when it happened, changed or not.
struct ShellTouchEvent {
    ShellTouchSet allTouches;
};

// Each applies the changed touches with the event's set of all touches; the table takes each
// touch's phase from the touch itself.
void ShellTouchesBegan(const ShellTouchSet& touches, const ShellTouchEvent& event);
void ShellTouchesEnded(const ShellTouchSet& touches, const ShellTouchEvent& event);
void ShellTouchesCancelled(const ShellTouchSet& touches, const ShellTouchEvent& event);
void ShellTouchesMoved(const ShellTouchSet& touches, const ShellTouchEvent& event);
