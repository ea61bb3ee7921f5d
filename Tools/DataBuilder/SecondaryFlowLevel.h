// The second language's level flow in two levels: the camera's fader warms up its shaders behind
// black and fades in, the player walks its path past a proximity trigger that wakes a zone and
// into the exit zone, which brakes it, fades the audio and the screen and loads the second level.
#pragma once
#include <string>

// Names the run's checks look objects up by.
inline constexpr const char* kFlowPlayer = "Player";
inline constexpr const char* kFlowCamera = "Main Camera";
inline constexpr const char* kFlowWokenZone = "WokenZone";
inline constexpr const char* kFlowEndMarker = "FlowEnd";
// A character walking up the level beside the player on its motor, its four walk clips blended by
// its driver.
inline constexpr const char* kFlowWalker = "Walker";
// The player's walking speed and the exit zone's fade time.
inline constexpr float kFlowPlayerSpeed = 2.0f;
inline constexpr float kFlowExitFadeTime = 1.0f;

// Writes the folder with the two levels in the build settings; false, logged, when it cannot be built.
bool RunSecondaryFlowDataFolderBuild(const std::string& folder);
