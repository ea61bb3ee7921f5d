// The flares demonstration, one level: coloured blocks on a dark floor at night, a lamp with a
// halo and a lens flare, a beacon with a halo, a second flared lamp hidden behind a screen, and a
// white sun far up the sky with the flare of a directional light along its direction. Every second
// the camera switches on one more of its image effects, each drawn over the ones before: the bloom
// glow, the swirl, the desaturation and the colour inversion.
#pragma once
#include <string>

inline constexpr const char* kFlaresDemoScene = "FlaresDemo";
// How many frames pass before each effect is switched on: a second of ticks, as the player draws
// every second display refresh.
inline constexpr int kFlaresDemoFramesPerEffect = 30;

// Writes the folder; false, logged, when it cannot be built.
bool RunFlaresDemoDataFolderBuild(const std::string& folder);
