// A data folder of one level, "Cameras", for playing the touch cameras from an event file: a lit
// box orbited by a camera that the touch orbit camera turns, pans and zooms and the pinch-zoom
// camera narrows, with the film grain (over the shared grain and scratch textures) and the depth
// occlusion (over the shared noise texture) on its image; the gesture object hears one-finger
// drags, pinches and two-finger drags; the sample camera probe logs the cameras every frame.
#pragma once
#include <string>

inline constexpr const char* kCameraScene = "Cameras";

// Writes the folder; false, logged, when it cannot be built.
bool RunCameraDataFolderBuild(const std::string& folder);
