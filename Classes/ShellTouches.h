// The touch entry points of the shell: the main view hands every platform touch event to the
// touch table through these.
#pragma once
#include <vector>

struct DeviceTouch;
struct DeviceView;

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

// The views the shell lays over the main view register how the touch table treats their touches
// (mode 0 ignored, 1 measured in the main view's coordinates, other modes the default), and
// forget it when they go: the on-screen keyboard's toolbar and the ad banner.
void ShellSetViewTouchProcessing(const DeviceView* view, int mode);
void ShellForgetViewTouchProcessing(const DeviceView* view);
