// A platform touch: one object per finger for the finger's whole life on the screen, so its
// address identifies the finger.
#pragma once

struct DeviceView;

struct DeviceTouch {
    const DeviceView* view = nullptr;
    float x = 0, y = 0;                  // location in the view, points, top-left origin
    float previousX = 0, previousY = 0;  // location at the previous event
    double timestamp = 0;                // seconds
    int tapCount = 1;
    int phase = 0;                       // 0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled
};
