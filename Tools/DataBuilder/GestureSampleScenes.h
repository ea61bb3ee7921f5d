// The gesture library's sample scenes: the samples' menu as level 0, then the one-finger gesture
// events sample (a long press, a tap, a swipe and a drag object), the finger hold sample (a press,
// a hold and a release object) and the two-finger pinch-and-twist sample (one target), each in the
// sample frame, with a gesture object that makes every recognizer.
// The camera looks along +z from z = -10 with a 60-degree view, so on the default 320 x 480 screen
// a unit at z = 0 spans kGestureSamplePointsPerUnit points about the screen's centre.
#pragma once
#include <string>

#include "Managed/Game/Demos/GestureSampleNames.h"
#include "Managed/OrvexEngine/Rect.h"

inline constexpr const char* kGestureEventsSampleScene = "GestureEventsSample";
inline constexpr const char* kFingerHoldSampleScene = "FingerHoldSample";
inline constexpr const char* kPinchTwistSampleScene = "PinchTwistSample";
// The objects of the one-finger samples at z = 0 (the hold and drag objects at the origin, the press
// and release objects where the long press and tap objects are), and the two-finger sample's target
// at the origin.
inline constexpr float kGestureSampleLongPressX = -2.0f, kGestureSampleTapX = 2.0f, kGestureSampleSwipeY = 3.0f;
inline constexpr float kGestureSampleCubeSize = 1.2f;
// 240 points over tan(30 degrees) x 10 units.
inline constexpr float kGestureSamplePointsPerUnit = 41.569f;
// The pinch-and-twist sample's mode button, right of the target, and its frame's help window, in
// the samples' virtual units. The window opens below the button: the button is drawn whether the
// window is open or not, and a tap on a window drawn over it would have pressed it.
inline constexpr OrvexEngine::Rect kPinchTwistModeButton(420, 70, 160, 50), kPinchTwistHelpWindow(50, 130, 500, 230);

// Writes the folder with the menu and the two samples as its levels; false, logged, when it
// cannot be built.
bool RunGestureSamplesDataFolderBuild(const std::string& folder);
