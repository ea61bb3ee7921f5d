// The lights demonstration, one level: a tiled floor with blocks standing on it and floating over
// it, lit by a dim sun, a spot light and a point light, each casting shadows (the sun's soft and
// blurred on the screen, the point light's through a cube of faces), and before them a lightmapped
// plate that shows its baked light, a warm glow with a dark band across it, into which the sun is
// baked. The camera shows the scene through the forward path, then vertex-lit, then through the
// light pre-pass, a second each.
#pragma once
#include <string>

inline constexpr const char* kLightsDemoScene = "LightsDemo";
// How many frames the camera keeps each rendering path: a second of ticks, as the player draws
// every second display refresh.
inline constexpr int kLightsDemoFramesPerPath = 30;

// Writes the folder; false, logged, when it cannot be built.
bool RunLightsDemoDataFolderBuild(const std::string& folder);
